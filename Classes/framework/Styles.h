#pragma once

#include "framework/Engine.h"

namespace orlena {

namespace font {
inline constexpr std::string_view heavy = "fonts/mplus-1p-heavy.ttf";
inline constexpr std::string_view medium = "fonts/mplus-1p-medium.ttf";
inline constexpr std::string_view number = "fonts/lemonMilk.ttf";
inline constexpr std::string_view arial = "fonts/arial.ttf";
inline constexpr std::string_view game = "fonts/game.fnt";
inline constexpr std::string_view target = "fonts/target.fnt";
inline constexpr std::string_view target2 = "fonts/target2.fnt";
inline constexpr std::string_view rank = "fonts/my_font.fnt";
}  // namespace font

/// The colours of text.
namespace ink {
inline constexpr Color cream{255, 251, 194};
inline constexpr Color ivory{251, 235, 203};
inline constexpr Color beige{243, 229, 198};
inline constexpr Color sand{236, 212, 163};
inline constexpr Color brown{97, 66, 29};
inline constexpr Color brownOutline{113, 43, 28};
inline constexpr Color redOutline{80, 12, 13};
}  // namespace ink

namespace style {

constexpr TextStyle plain(std::string_view face, float size, Color color = color::white) {
    return {.font = face, .size = size, .color = color};
}

/// Titles and buttons.
constexpr TextStyle heavy(float size, Color color = color::white) {
    return plain(font::heavy, size, color);
}

/// Running text.
constexpr TextStyle medium(float size, Color color = color::white) {
    return plain(font::medium, size, color);
}

/// On wood.
constexpr TextStyle outlined(float size, Color color = ink::cream) {
    return heavy(size, color).outlined(ink::brownOutline, 2);
}

/// On the panels of the extra mode and the tips.
constexpr TextStyle extra(std::string_view face, float size) {
    return plain(face, size, ink::beige).outlined(ink::redOutline, 2);
}

/// The figures on those panels.
constexpr TextStyle figures(float size) {
    return extra(font::number, size).spaced(3);
}

/// The one large number of a record: its place in the ranking.
inline constexpr TextStyle rank = plain(font::number, 80, {177, 22, 35}).spaced(3);

/// The bar that runs in a `scrollTrack`.
constexpr ScrollBarStyle trackBar(Vec2 inset) {
    return {.color = {201, 197, 153}, .width = 15, .inset = inset, .alwaysShown = true};
}

}  // namespace style
}  // namespace orlena
