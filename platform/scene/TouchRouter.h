#pragma once

#include "platform/scene/Node.h"

namespace platform {

/// Finds the listeners that take a touch, and sends the rest of that touch to them alone.
class TouchRouter {
public:
    void begin(Node& root, const Touch& touch);
    void move(const Touch& touch);
    void end(const Touch& touch);
    /// May be called from within a listener; nobody hears more of the touch.
    void cancel();

    /// Offers the wheel front to back. An overlay that swallows touches also stops the wheel.
    static void wheel(Node& root, Vec2 point, float notches);

private:
    static void collect(Node& node, Vec2 point, std::vector<NodePtr>& listeners);
    bool offer(const NodePtr& listener, const Touch& touch);

    std::vector<std::weak_ptr<Node>> takers_;
    bool cancelled_ = false;
};

}  // namespace platform
