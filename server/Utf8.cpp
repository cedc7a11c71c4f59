#include "server/Utf8.h"

namespace orlena::server {
namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

}  // namespace

std::optional<char32_t> takeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (first < 0x80) return first;
    // How many bytes follow the first, and the range of the second, which keeps out overlong forms,
    // surrogates and what lies beyond U+10FFFF.
    int following = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        following = 1;
    } else if (first >= 0xE0 && first <= 0xEF) {
        following = 2;
        if (first == 0xE0) lowest = 0xA0;
        if (first == 0xED) highest = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        following = 3;
        if (first == 0xF0) lowest = 0x90;
        if (first == 0xF4) highest = 0x8F;
    } else {
        return std::nullopt;
    }
    char32_t character = first & (0x3FU >> following);
    for (; following > 0; --following) {
        if (text.empty()) return std::nullopt;
        const auto next = static_cast<unsigned char>(text.front());
        if (next < lowest || next > highest) return std::nullopt;
        character = character << 6U | (next & 0x3FU);
        text.remove_prefix(1);
        lowest = 0x80;
        highest = 0xBF;
    }
    return character;
}

std::string validUtf8(std::string text) {
    // Nearly every text is valid through and through, and most of it ASCII: it goes back as it came.
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::string_view before = rest;
        if (static_cast<unsigned char>(rest.front()) < 0x80) {
            rest.remove_prefix(1);
        } else if (!takeCharacter(rest)) {
            rest = before;
            break;
        }
    }
    if (rest.empty()) return text;

    std::string valid(text, 0, text.size() - rest.size());
    while (!rest.empty()) {
        const std::string_view before = rest;
        if (takeCharacter(rest)) {
            valid.append(before.substr(0, before.size() - rest.size()));
        } else {
            valid.append(replacement);
        }
    }
    return valid;
}

}  // namespace orlena::server
