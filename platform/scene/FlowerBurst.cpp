/*
 * Simulates a burst of glowing sparks that fly outward, swirl and fade. The constructor gives each
 * spark random values and a negative age, which serves as its delay; update ages and moves the
 * sparks and erases spent ones, and draw paints those already released. All use one glow picture,
 * tinted per spark. Once no spark is left, the node removes itself from its parent.
 */
#include "platform/scene/FlowerBurst.h"

#include <array>
#include <numbers>
#include <random>

#include "platform/render/Renderer.h"

namespace platform {
namespace {

constexpr float releaseSeconds = 0.45F;
constexpr float dragPerSecond = 1.6F;
constexpr std::array<Color, 6> sparkColors{
    {{255, 196, 84}, {255, 228, 150}, {255, 112, 150}, {96, 220, 200}, {120, 160, 255}, {200, 130, 255}}};

/// A soft white dot with a bright core, shared by the bursts that are alive.
std::shared_ptr<Picture> sharedGlow() {
    // Being weak, this does not keep the picture: after the last burst has gone, the next one
    // builds it again.
    static std::weak_ptr<Picture> shared;
    if (auto glow = shared.lock()) return glow;

    constexpr int side = 32;
    constexpr float radius = side / 2.0F;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float nearness =
                std::max(1 - Vec2{x + 0.5 - radius, y + 0.5 - radius}.length() / radius, 0.0F);
            // The square softens the rim and the cap makes the core flat: a nearness of 0.5 gives
            // 0.4, and from about 0.8 inward the strength is 1.
            const float strength = std::min(1.6F * nearness * nearness, 1.0F);
            pixels.insert(pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(255 * strength)});
        }
    }
    auto glow = Picture::fromPixels(side, side, pixels);
    shared = glow;
    return glow;
}

}  // namespace

FlowerBurst::FlowerBurst(int count, float swirl, float swirlVariance) : glow_(sharedGlow()) {
    // Mere decoration: an engine of its own keeps it from using up the game's draws.
    static std::minstd_rand engine;
    const auto between = [](float low, float high) {
        return std::uniform_real_distribution(low, high)(engine);
    };

    for (int index = 0; index < count; ++index) {
        const float angle = between(0, 2 * std::numbers::pi_v<float>);
        const Vec2 heading{std::cos(angle), std::sin(angle)};
        sparks_.push_back({.position = heading * between(8, 36),
                           .velocity = heading * between(50, 300),
                           .swirl = swirl + between(-swirlVariance, swirlVariance),
                           .size = between(5, 17),
                           .age = -between(0, releaseSeconds),
                           .life = between(0.5F, 1.3F),
                           .color = sparkColors[engine() % sparkColors.size()]});
    }
    setUpdating(true);
}

void FlowerBurst::update(float seconds) {
    for (Spark& spark : sparks_) {
        spark.age += seconds;
        if (spark.age <= 0) continue;
        // At right angles to the line from the centre: (10, 0) gives (0, 1). The lower bound of 1
        // avoids a division by zero at the centre.
        const Vec2 sideways =
            Vec2{-spark.position.y, spark.position.x} * (1 / std::max(spark.position.length(), 1.0F));
        // Drag takes a share of the velocity, 16% in a step of 0.1 seconds. A step beyond 0.625
        // seconds would make that share exceed 1 and turn the spark round; Director::step passes
        // at most 0.1.
        spark.velocity += (sideways * spark.swirl * 3 - spark.velocity * dragPerSecond) * seconds;
        spark.position += spark.velocity * seconds;
    }
    std::erase_if(sparks_, [](const Spark& spark) { return spark.age >= spark.life; });
    if (sparks_.empty()) removeFromParent();
}

void FlowerBurst::draw(Renderer& renderer, const Transform& transform, float alpha) {
    for (const Spark& spark : sparks_) {
        if (spark.age <= 0) continue;
        const Size box{spark.size, spark.size};
        // The tint fades evenly over the spark's life: at 0.3 of 1.2 seconds, 0.75 of the alpha is
        // left.
        renderer.drawPicture(*glow_, {{}, glow_->size()}, {spark.position - box.centre(), box}, transform,
                             {spark.color, alpha * (1 - spark.age / spark.life), Blend::additive});
    }
}

std::shared_ptr<FlowerBurst> flowerBurst(int count, float swirl, float swirlVariance) {
    return std::make_shared<FlowerBurst>(count, swirl, swirlVariance);
}

}  // namespace platform
