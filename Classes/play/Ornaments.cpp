/*
 * Supplies looping motions and small decorated sprites for other screens to place. The loops have
 * no end, so an action put after one in a sequence would not get its turn.
 */
#include "play/Ornaments.h"

#include "framework/Styles.h"
#include "platform/scene/FlowerBurst.h"

namespace orlena {

using namespace act;

Action celebration(Vec2 point) {
    // The stretch lasts 0.3 + 0.4 + 0.26 = 0.96 seconds, as long as the jump beside it, so full
    // size returns just at the landing.
    const Action stretch = sequence(scaleTo(0.3, 0.95, 1.05), delay(0.4), scaleTo(0.26, 1));
    return forever(delay(0.6), scaleTo(0.2, 1.05, 0.95), together(stretch, jumpTo(0.96, point, 80, 1)));
}

void addFlowers(Node& node) {
    node.add(flowerBurst(500, 50, 20), {.at = node.centre(), .z = -1});
}

std::shared_ptr<Sprite> nudgingArrow(double seconds, float scale, float reachScale,
                                     std::string_view picture) {
    auto arrow = sprite(picture);
    arrow->set({.scale = scale, .color = ink::brown});
    // The second half undoes the first in both place and scale, so the arrow does not drift
    // however long it runs.
    arrow->run(forever(together(moveBy(seconds, {20, 0}), scaleTo(seconds, reachScale)),
                       together(moveBy(seconds, {-20, 0}), scaleTo(seconds, scale))));
    return arrow;
}

std::shared_ptr<Sprite> rankStrip(std::int64_t then, std::int64_t now) {
    constexpr TextStyle rankStyle = style::figures(32);
    auto strip = sprite("res/extra/frame2.png");
    strip->add(label(std::to_string(then), rankStyle), {.at = strip->fraction(0.25, 0.5)});
    // Equal scales make this arrow slide without growing.
    strip->add(nudgingArrow(0.6, 0.4F, 0.4F), {.at = strip->centre() - Vec2{10, 0}});
    strip->add(label(std::to_string(now), rankStyle), {.at = strip->fraction(0.75, 0.5)});
    return strip;
}

}  // namespace orlena
