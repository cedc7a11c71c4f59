/*
 * Makes a layer swallow touches from its construction, and gives it two ways out that share one
 * action: sink, fade, remove. `close` also locks the layer, while `slideOut` only runs the action.
 */
#include "framework/Overlay.h"

namespace orlena {
namespace {

Action sinkAway(double seconds) {
    return act::sequence(MoveKavel::modalDown(seconds), act::removeSelf());
}

}  // namespace

Overlay::Overlay() {
    xtTouchMode(TouchMode::swallowing);
    xtTouchEnabled(true);
    setScreenVisible(false);
}

void Overlay::close(double seconds) {
    close(sinkAway(seconds));
}

void Overlay::close(Action leaving) {
    // The first call wins: a later one returns here and its action is dropped, so `close` runs a
    // single way out.
    if (std::exchange(closing_, true)) return;
    for (const auto& child : children()) child->setTouchable(false);
    run(std::move(leaving));
}

void Overlay::slideOut(double seconds) {
    run(sinkAway(seconds));
}

std::shared_ptr<Sprite> Overlay::addBackdrop(int opacity, Color color, Size size) {
    return add(rectangle(size, color), {.at = frame::centre, .opacity = opacity});
}

void Overlay::addCloseButton(Node& panel) {
    constexpr float scale = 0.7F;
    const auto leave = [this](Button& sender) {
        buttonMotion(sender, scale, SeCue::ORGEL2);
        slideOut(0.2);
    };
    panel.add(button("res/dialog/cancel.png", leave),
              {.at = panel.fraction(1, 1) - Vec2{10, 10}, .scale = scale, .z = 1});
}

}  // namespace orlena
