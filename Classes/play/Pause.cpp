/*
 * Covers the board until a touch, then fades the cover for 0.6 seconds, reports to the callback
 * and removes itself.
 */
#include "play/Pause.h"

#include "framework/Load.h"

namespace orlena {

bool Pause::init(std::function<void()> onClose) {
    closeCallback = std::move(onClose);
    createData();
    return true;
}

void Pause::createData() {
    backdrop = addClockBackdrop(*this, 255, sprite("res/extra/pause/pause5.png"), 44);
}

void Pause::xtTouchesEnded(Vec2 /*point*/) {
    // Touches during the fade stop here, which keeps the callback to a single call.
    if (std::exchange(isClosing, true)) return;
    const auto resume = [this] {
        if (closeCallback) closeCallback();
        removeFromParent();
    };
    backdrop->run(act::sequence(act::fadeOut(0.6), act::call(resume)));
}

}  // namespace orlena
