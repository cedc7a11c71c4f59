#include "platform/scene/TouchRouter.h"

#include "platform/scene/Scene.h"

namespace platform {

void TouchRouter::collect(Node& node, Vec2 point, std::vector<NodePtr>& listeners) {
    if (!node.visible() || !node.touchable_ || (node.clipping_ && !node.covers(point))) return;
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        collect(**child, point, listeners);
    }
    if (node.touchMode() != TouchMode::none) listeners.push_back(node.shared_from_this());
}

bool TouchRouter::offer(const NodePtr& listener, const Touch& touch) {
    if (cancelled_ || !listener->running() || !listener->onTouchBegan(touch)) return false;
    if (cancelled_) {
        listener->onTouchCancelled();
    } else {
        takers_.push_back(listener);
    }
    return true;
}

void TouchRouter::begin(Node& root, const Touch& touch) {
    cancel();
    cancelled_ = false;
    std::vector<NodePtr> listeners;
    collect(root, touch.location, listeners);

    for (const auto& listener : listeners) {
        const TouchMode mode = listener->touchMode();
        if (mode == TouchMode::allAtOnce || !offer(listener, touch) || mode == TouchMode::sharing) continue;
        for (Node* above = listener->parent(); above != nullptr; above = above->parent()) {
            if (above->touchMode() == TouchMode::overseeing) offer(above->shared_from_this(), touch);
        }
        return;
    }
    for (const auto& listener : listeners) {
        if (listener->touchMode() == TouchMode::allAtOnce) offer(listener, touch);
    }
}

void TouchRouter::move(const Touch& touch) {
    for (const auto& weak : std::vector(takers_)) {
        const auto taker = weak.lock();
        if (cancelled_ || !taker || !taker->running()) continue;
        taker->onTouchMoved(touch);
        if (cancelled_ || !taker->monopolisesTouch()) continue;
        for (const auto& rival : std::exchange(takers_, {taker})) {
            if (const auto other = rival.lock(); other && other != taker) other->onTouchCancelled();
        }
        return;
    }
}

void TouchRouter::end(const Touch& touch) {
    // A touch has one meaning: a button in a list row does not select the row as well.
    bool spent = false;
    for (const auto& weak : std::exchange(takers_, {})) {
        const auto taker = weak.lock();
        if (!taker) continue;
        if (cancelled_ || spent || !taker->running()) {
            taker->onTouchCancelled();
        } else {
            spent = taker->touchMode() == TouchMode::swallowing;
            taker->onTouchEnded(touch);
        }
    }
}

void TouchRouter::cancel() {
    cancelled_ = true;
    for (const auto& weak : std::exchange(takers_, {})) {
        if (const auto taker = weak.lock()) taker->onTouchCancelled();
    }
}

void TouchRouter::wheel(Node& root, Vec2 point, float notches) {
    std::vector<NodePtr> listeners;
    collect(root, point, listeners);
    for (const auto& listener : listeners) {
        const bool overlay =
            listener->touchMode() == TouchMode::swallowing && dynamic_cast<Layer*>(listener.get()) != nullptr;
        if (overlay || listener->onWheel(point, notches)) return;
    }
}

}  // namespace platform
