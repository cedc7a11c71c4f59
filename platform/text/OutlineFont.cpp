#include "platform/text/OutlineFont.h"

#include <array>

#include "platform/base/Log.h"
#include "platform/text/Utf8.h"

namespace platform {
namespace {

constexpr float usualCapHeight = 0.73F;

/// What Japanese printers set in place of a character that they lack.
constexpr char32_t standIn = U'〓';

}  // namespace

OutlineFont::OutlineFont(const Typeface& own, const Typeface& fallback)
    : own_(own), fallback_(fallback), baselineDrop_(own.capHeight().value_or(usualCapHeight) / 2) {}

OutlineFont::Glyph OutlineFont::lookUp(char32_t character) const {
    std::array typefaces{&own_, &fallback_};
    // Japanese sets its ellipsis in the middle of the line, as only the fallback does.
    if (character == U'…') std::swap(typefaces[0], typefaces[1]);
    for (const Typeface* typeface : typefaces) {
        if (const auto advance = typeface->advance(character)) return {typeface, character, *advance};
    }
    return {};
}

const OutlineFont::Glyph& OutlineFont::glyph(char32_t character) {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    Glyph& found = entry->second;
    if (!isNew) return found;

    found = lookUp(character);
    if (found.typeface == nullptr) {
        if (character != replacementMark) reportMissing("glyph", encodeUtf8({&character, 1}));
        found = lookUp(standIn);
    }
    return found;
}

}  // namespace platform
