#pragma once

#include "platform/base/Geometry.h"
#include "platform/text/Font.h"
#include "platform/text/TextStyle.h"

#include <string_view>
#include <vector>

namespace platform {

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
    TextLayout(std::string_view text, Font& font, const TextStyle& style);
};

}  // namespace platform
