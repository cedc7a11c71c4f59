#pragma once

#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace platform {

enum class Align { left, centre, right };

/// How a label looks. Styles are constants that screens vary: `style::body.sized(26).wrapped(590)`.
struct TextStyle {
    /// An asset name that outlives the style. A ".fnt" font is a bitmap font.
    std::string_view font;
    float size = 24;
    Color color;
    Color outlineColor;
    float outlineWidth = 0;
    /// A soft black shadow; none at opacity 0.
    int shadowOpacity = 0;
    Vec2 shadowOffset;
    float letterSpacing = 0;
    /// 0 is the font's own.
    float lineHeight = 0;
    /// The label's width, at which it wraps; 0 fits the label to its longest line.
    float width = 0;
    Align align = Align::centre;

    /// A copy with one member changed. Clang can evaluate the others only if this is defined before them.
    template <class T>
    constexpr TextStyle with(T TextStyle::*member, T value) const {
        TextStyle result = *this;
        result.*member = value;
        return result;
    }

    constexpr TextStyle sized(float value) const { return with(&TextStyle::size, value); }
    constexpr TextStyle colored(Color value) const { return with(&TextStyle::color, value); }
    constexpr TextStyle spaced(float value) const { return with(&TextStyle::letterSpacing, value); }
    constexpr TextStyle leading(float value) const { return with(&TextStyle::lineHeight, value); }
    constexpr TextStyle wrapped(float value) const { return with(&TextStyle::width, value); }
    constexpr TextStyle aligned(Align value) const { return with(&TextStyle::align, value); }
    constexpr TextStyle outlined(Color value, float thickness) const {
        return with(&TextStyle::outlineColor, value).with(&TextStyle::outlineWidth, thickness);
    }
    constexpr TextStyle shadowed(int opacity, Vec2 offset) const {
        return with(&TextStyle::shadowOpacity, opacity).with(&TextStyle::shadowOffset, offset);
    }
};

}  // namespace platform
