#include "platform/scene/Shape.h"

#include <numbers>

#include "platform/render/Renderer.h"

namespace platform {
namespace {

std::shared_ptr<Shape> shape(std::vector<Vec2> corners, Color color) {
    auto node = std::make_shared<Shape>(std::move(corners));
    node->setColor(color);
    return node;
}

}  // namespace

void Shape::draw(Renderer& renderer, const Transform& transform, float alpha) {
    renderer.fillTriangles(corners_, transform, {color(), alpha});
}

std::vector<Vec2> lineCorners(Vec2 from, Vec2 to, float width) {
    constexpr int segmentsPerEnd = 8;
    constexpr float halfTurn = std::numbers::pi_v<float>;

    std::vector<Vec2> outline;
    float facing = std::atan2(to.y - from.y, to.x - from.x);
    for (const Vec2 end : {to, from}) {
        for (int step = 0; step <= segmentsPerEnd; ++step) {
            const float angle = facing + halfTurn * (static_cast<float>(step) / segmentsPerEnd - 0.5F);
            outline.push_back(end + Vec2{std::cos(angle), std::sin(angle)} * (width / 2));
        }
        facing += halfTurn;
    }

    std::vector<Vec2> corners;
    for (std::size_t index = 2; index < outline.size(); ++index) {
        corners.insert(corners.end(), {outline[0], outline[index - 1], outline[index]});
    }
    return corners;
}

std::shared_ptr<Shape> line(Vec2 from, Vec2 to, float width, Color color) {
    return shape(lineCorners(from, to, width), color);
}

std::shared_ptr<Shape> triangle(Vec2 first, Vec2 second, Vec2 third, Color color) {
    return shape({first, second, third}, color);
}

}  // namespace platform
