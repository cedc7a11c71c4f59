/*
 * Converts between UTF-8 and char32_t strings, putting a replacement mark for what is malformed.
 * The decoder reads one sequence a call from the front of a shrinking view; both directions share
 * the table of ranges and the check on valid codes.
 */
#include "platform/text/Utf8.h"

#include <array>
#include <bit>

namespace platform {
namespace {

/// The first character that needs 0, 1, 2 or 3 bytes after its first.
constexpr std::array<char32_t, 4> firstWithTail{0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t code) {
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return !surrogate && code <= 0x10FFFF;
}

char32_t takeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return replacementMark;

    // Keeps the payload bits of the first byte: a length of 3 leaves the mask 0x0F.
    char32_t code = first & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the view, so the next call reads it as a first
        // byte.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacementMark;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Overlong forms fail here: C0 80 gives 0, below the 0x80 that two bytes require.
    return code >= firstWithTail[length - 1] && isCharacter(code) ? code : replacementMark;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> firstByteMarks{0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t code : characters) {
        if (!isCharacter(code)) code = replacementMark;
        // Stops at 0 at the latest, as no code is below 0. For 0x20AC the tail is 2, giving E2 82
        // AC.
        int tail = 3;
        while (code < firstWithTail[tail]) --tail;
        text += static_cast<char>(firstByteMarks[tail] | code >> (6 * tail));
        while (tail-- > 0) text += static_cast<char>(0x80 | (code >> (6 * tail) & 0x3F));
    }
    return text;
}

}  // namespace platform
