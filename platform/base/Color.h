#pragma once

#include <cstdint>

namespace platform {

/// A colour without opacity, which nodes keep apart.
struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    constexpr bool operator==(const Color&) const = default;
};

namespace color {
inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color red{255, 0, 0};
inline constexpr Color green{0, 255, 0};
inline constexpr Color blue{0, 0, 255};
inline constexpr Color yellow{255, 255, 0};
inline constexpr Color orange{255, 127, 0};
}  // namespace color

enum class Blend { normal, additive };

}  // namespace platform
