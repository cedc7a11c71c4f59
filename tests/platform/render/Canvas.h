#pragma once

#include <gmock/gmock.h>

#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

namespace platform {

inline std::ostream& operator<<(std::ostream& out, Color color) {
    return out << '(' << +color.red << ", " << +color.green << ", " << +color.blue << ')';
}

/// Whether a colour is this one, give or take rounding.
MATCHER_P3(IsAbout, red, green, blue, "") {
    return std::max({std::abs(arg.red - red), std::abs(arg.green - green), std::abs(arg.blue - blue)}) <= 3;
}

/// An offscreen window of 200 × 200 pixels with a frame begun, one pixel to the point.
class Canvas : public testing::Test {
protected:
    static constexpr Size size{200, 200};
    static constexpr Rect whole{{}, size};

    Canvas() { renderer.beginFrame(size); }

    /// The pixel that holds a point, with y upwards.
    Color at(int x, int y) { return renderer.capture().colorAt(x, static_cast<int>(size.height) - 1 - y); }

    Window window{Window::Kind::offscreen, "", size};
    Renderer renderer{window};
};

}  // namespace platform
