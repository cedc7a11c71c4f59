#include "platform/text/OutlineFont.h"

#include "platform/base/Log.h"
#include "platform/text/Utf8.h"

namespace platform {
namespace {

constexpr float usualCapHeight = 0.73F;

}  // namespace

OutlineFont::OutlineFont(const Typeface& own, const Typeface& fallback)
    : own_(own), fallback_(fallback), baselineDrop_(own.capHeight().value_or(usualCapHeight) / 2) {}

const OutlineFont::Glyph& OutlineFont::glyph(char32_t character) {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    Glyph& found = entry->second;
    if (!isNew) return found;

    for (const Typeface* typeface : {&own_, &fallback_}) {
        if (const auto advance = typeface->advance(character)) return found = {typeface, *advance};
    }
    reportMissing("glyph", encodeUtf8({&character, 1}));
    return found;
}

}  // namespace platform
