#pragma once

#include "platform/text/Font.h"
#include "platform/text/Typeface.h"

#include <unordered_map>

namespace platform {

/// A typeface that borrows the characters it lacks from another.
class OutlineFont final : public Font {
public:
    struct Glyph {
        const Typeface* typeface = nullptr;  ///< Null when there is nothing to show.
        char32_t character = 0;
        float advance = 0;
    };

    OutlineFont(const Typeface& own, const Typeface& fallback);

    /// A character that neither typeface has shows as a mark.
    const Glyph& glyph(char32_t character);
    float advance(char32_t character) override { return glyph(character).advance; }
    float lineHeight() const override { return 1.39F; }

    /// How far the baseline lies below the middle of the line. It centres capitals and digits, and with
    /// them kana and kanji, whatever room the typeface's own metrics keep for accents.
    float baselineDrop() const { return baselineDrop_; }

private:
    Glyph lookUp(char32_t character) const;

    const Typeface& own_;
    const Typeface& fallback_;
    float baselineDrop_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace platform
