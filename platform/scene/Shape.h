#pragma once

#include "platform/scene/Node.h"

namespace platform {

/// Triangles in the node's colour. Their corners are given in the parent's space.
class Shape : public Node {
public:
    explicit Shape(std::vector<Vec2> corners) : corners_(std::move(corners)) {}

    void setCorners(std::vector<Vec2> corners) { corners_ = std::move(corners); }

protected:
    void draw(Renderer& renderer, const Transform& transform, float alpha) override;

private:
    std::vector<Vec2> corners_;
};

/// The triangles of a line with round ends.
std::vector<Vec2> lineCorners(Vec2 from, Vec2 to, float width);

std::shared_ptr<Shape> line(Vec2 from, Vec2 to, float width, Color color);
std::shared_ptr<Shape> triangle(Vec2 first, Vec2 second, Vec2 third, Color color);

}  // namespace platform
