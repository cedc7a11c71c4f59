#pragma once

#include "platform/base/Geometry.h"

namespace platform {

/// The design area shown whole and centred on a surface: the one mapping that drawing and touches share.
class Viewport {
public:
    Viewport() = default;
    Viewport(Size design, Size pixels)
        : design_(design),
          pixels_(pixels),
          scale_(std::min(pixels.width / design.width, pixels.height / design.height)) {
        const Vec2 margin = pixels.centre() - design.centre() * scale_;
        toPixels_ = {{scale_, 0}, {0, -scale_}, {std::round(margin.x), pixels.height - std::round(margin.y)}};
    }

    Size design() const { return design_; }
    Size pixels() const { return pixels_; }
    float pixelsPerPoint() const { return scale_; }

    /// From points to pixels, which count from the surface's top left.
    const Transform& toPixels() const { return toPixels_; }
    Vec2 toDesign(Vec2 pixel) const { return toPixels_.unapply(pixel).value_or(Vec2{}); }

private:
    Size design_;
    Size pixels_;
    float scale_ = 1;
    Transform toPixels_;
};

}  // namespace platform
