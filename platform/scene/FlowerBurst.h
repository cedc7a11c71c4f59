#pragma once

#include "platform/render/Picture.h"
#include "platform/scene/Node.h"

namespace platform {

/// A short, swirling spray of coloured sparks around its position, which removes itself.
class FlowerBurst : public Node {
public:
    /// `swirl` is the sparks' sideways pull in points per second squared, give or take `swirlVariance`.
    FlowerBurst(int count, float swirl, float swirlVariance);

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& transform, float alpha) override;

private:
    struct Spark {
        Vec2 position;
        Vec2 velocity;
        float swirl = 0;
        float size = 0;
        /// Negative until the spark is let go.
        float age = 0;
        float life = 0;
        Color color;
    };

    std::shared_ptr<Picture> glow_;
    std::vector<Spark> sparks_;
};

std::shared_ptr<FlowerBurst> flowerBurst(int count, float swirl, float swirlVariance);

}  // namespace platform
