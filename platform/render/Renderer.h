#pragma once

#include <span>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/render/Picture.h"

namespace platform {

/// How something is drawn: its colour multiplies a picture, or fills a shape.
struct Paint {
    Color color;
    float alpha = 1;
    Blend blend = Blend::normal;
};

/// Draws in design points, y upwards. Every `transform` maps the caller's space into the design area.
class Renderer {
public:
    /// Stretches `source` (pixels, measured from the picture's top left) over `target`.
    void drawPicture(Picture& picture, const Rect& source, const Rect& target, const Transform& transform,
                     const Paint& paint);
    void fillRect(const Rect& rect, const Transform& transform, const Paint& paint);
    /// Every three corners are one triangle.
    void fillTriangles(std::span<const Vec2> corners, const Transform& transform, const Paint& paint);

    /// Confines drawing to `area` of the design area, within any clip already in force.
    void pushClip(const Rect& area);
    void popClip();
    /// The part of the design area that drawing can reach now.
    Rect visibleArea() const;

    /// What is drawn between the two calls, all within `area`, fades as one picture.
    void beginGroup(const Rect& area);
    void endGroup(float alpha);
};

}  // namespace platform
