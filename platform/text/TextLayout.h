#pragma once

#include "platform/base/Geometry.h"
#include "platform/text/Font.h"

#include <string_view>
#include <vector>

namespace platform {

/// How a text is set, in points.
struct TextFormat {
    float size = 0;
    float width = 0;       ///< Lines wrap at it; 0 for as wide as the longest line.
    float lineHeight = 0;  ///< 0 for the font's own.
    float letterSpacing = 0;
    float alignment = 0;  ///< The share of a line's spare room that goes before it: 0.5 centres.
};

/// Where each character of a text goes. It needs no window, so texts can be measured anywhere.
struct TextLayout {
    struct Character {
        char32_t code = 0;
        Vec2 pen;  ///< At the middle of its line, from the lower left corner of the whole.
    };

    std::vector<Character> characters;
    Size size;
    int lineCount = 0;

    TextLayout() = default;
    TextLayout(std::string_view text, Font& font, const TextFormat& format);
};

}  // namespace platform
