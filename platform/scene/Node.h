#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Action.h"
#include "platform/scene/Touch.h"

namespace platform {

class Node;
class Renderer;
using NodePtr = std::shared_ptr<Node>;

/// The point of a node's box that stands at its position.
struct Anchor {
    static constexpr Vec2 centre{0.5, 0.5};
    static constexpr Vec2 left{0, 0.5};
    static constexpr Vec2 right{1, 0.5};
    static constexpr Vec2 top{0.5, 1};
    static constexpr Vec2 bottom{0.5, 0};
    static constexpr Vec2 topLeft{0, 1};
    static constexpr Vec2 topRight{1, 1};
    static constexpr Vec2 bottomLeft{0, 0};
    static constexpr Vec2 bottomRight{1, 0};
};

/// Where and how a child is put: `add(sprite(plate), {.at = {320, 1077}, .anchor = Anchor::top, .z = 1})`.
/// What is left out stays as the child has it.
struct Placement {
    std::optional<Vec2> at;
    std::optional<Vec2> anchor;
    std::optional<float> scale;
    std::optional<int> z;
    std::optional<int> opacity;
    std::optional<Color> color;
    std::optional<float> rotation;
    std::optional<bool> visible;
    std::optional<bool> cascade;
};

/// A box in the scene graph, owned by its parent. A child's position is measured from its parent's lower
/// left corner; children draw by z, then in order of adding, and those with a negative z behind the parent.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    /// Adds `child` and returns it. A null child, the result of a failed `create`, is passed over.
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> child, const Placement& placement = {}) {
        if (child) adopt(child, placement);
        return child;
    }
    /// Cancels the actions and timers of the whole subtree, which stays alive until the end of the frame.
    void removeFromParent();
    void removeAllChildren();
    Node* parent() const { return parent_; }
    const std::vector<NodePtr>& children() const { return children_; }
    /// Whether it is in a running scene.
    bool running() const { return life_ == Life::running; }
    /// Whether it has been removed, or its scene has ended.
    bool gone() const { return life_ == Life::gone; }

    /// Wraps a callback that outlives the frame, so that it is dropped once this node has gone.
    template <class Function>
    auto guarded(Function function) {
        return [self = weak_from_this(), function = std::move(function)](auto&&... args) mutable {
            const auto node = self.lock();
            if (node && !node->gone()) function(std::forward<decltype(args)>(args)...);
        };
    }

    // Place and shape

    void set(const Placement& placement);
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(Vec2 scale) { scale_ = scale; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    int z() const { return z_; }
    void setZ(int z);

    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    /// Points of its own box, for placing children.
    Vec2 centre() const { return size_.centre(); }
    Vec2 fraction(double across, double up) const { return size_.fraction(across, up); }

    /// Its box in its parent's space.
    Rect bounds() const { return toParent().bounds({{}, size_}); }
    Transform toParent() const;
    Transform toWorld() const;
    /// A point of the design area in its own space.
    Vec2 fromWorld(Vec2 point) const;
    /// Whether its box holds a point of the design area.
    bool covers(Vec2 point) const;

    // Look

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether it and all its ancestors are visible.
    bool shown() const;
    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = opacity; }
    /// Whether its own opacity also dims its children. What it inherits it always hands on.
    void setCascade(bool cascade) { cascade_ = cascade; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    // Time. Actions and timers wait until the node is in a running scene.

    /// A tag other than 0 lets `stopActions(tag)` cancel this action alone.
    void run(Action action, int tag = 0);
    /// Calls `function` once, later, as an action.
    void after(double seconds, std::function<void()> function);
    void stopActions();
    void stopActions(int tag);
    bool hasActions() const;
    /// Switches the per-frame `update` on or off.
    void setUpdating(bool updating) { updating_ = updating; }

    // Touch. Hidden nodes take none; transparent ones do.

    TouchMode touchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    /// False lets new touches pass through the node and all its descendants, and keeps a button that is
    /// already held from firing.
    void setTouchable(bool touchable) { touchable_ = touchable; }
    /// Whether it and all its ancestors are touchable.
    bool touchable() const { return touchable_ && (parent_ == nullptr || parent_->touchable()); }

    /// Visits every node that is not hidden, in drawing order, with its way to the design area and its
    /// displayed opacity from 0 to 1.
    void walk(const std::function<void(Node&, const Transform&, float)>& visitor);

protected:
    /// Draws the node itself. It is not called while the node is transparent or its box is off screen.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*transform*/, float /*alpha*/) {}
    /// Whether, at full opacity, it draws all of its box and lets nothing show through.
    virtual bool solid() const { return false; }
    virtual void update(float /*seconds*/) {}
    virtual void onEnter() {}
    virtual void onExit() {}
    /// The fade that brought its scene in is over.
    virtual void onTransitionFinished() {}

    /// Returns whether it takes the touch; only then does it hear the rest.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled() {}
    /// Asked after each move: true cancels the touch for every other listener.
    virtual bool monopolisesTouch() const { return false; }
    /// The mouse wheel, positive away from the user. Returns whether the search for a taker ends here.
    virtual bool onWheel(Vec2 /*point*/, float /*notches*/) { return false; }

    /// Confines its children's drawing and touches to its box.
    void setClipping(bool clipping) { clipping_ = clipping; }
    void setIgnoresInheritedOpacity(bool ignores) { ignoresInherited_ = ignores; }

private:
    friend class Director;
    friend class Steering;
    friend class TouchRouter;

    enum class Life : std::uint8_t { waiting, running, gone };

    struct RunningAction {
        Action action;
        int tag = 0;
        double elapsed = 0;
        bool begun = false;
        bool over = false;
    };

    void adopt(const NodePtr& child, const Placement& placement);
    void insertChild(NodePtr child);
    void enter();
    void exit();
    void announceTransitionFinished();
    void collectBusy(std::vector<NodePtr>& busy);
    void step(float seconds);
    /// The frontmost node that hides all of `area`, if any.
    const Node* findCurtain(const Rect& area);
    void render(Renderer& renderer);
    template <class Visitor>
    void traverse(const Transform& outer, float inherited, Visitor& visitor);
    static void releaseRemoved();

    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    // Held by pointer because a step may start further actions on its own node.
    std::vector<std::unique_ptr<RunningAction>> actions_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float opacity_ = 255;
    int z_ = 0;
    unsigned steering_ = 0;
    TouchMode touchMode_ = TouchMode::none;
    Color color_;
    Life life_ = Life::waiting;
    bool visible_ = true;
    bool touchable_ = true;
    bool cascade_ = false;
    bool clipping_ = false;
    bool ignoresInherited_ = false;
    bool updating_ = false;
};

/// Builds a `T` and runs its `init`; null when that fails. This is what a class's `create` calls.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto node = std::make_shared<T>();
    return node->init(std::forward<Args>(args)...) ? node : nullptr;
}

/// An invisible box anchored at its lower left, such as a row of a list.
NodePtr layout(Size size = {});

/// An invisible box anchored at its centre, which holds other nodes.
NodePtr container(Size size = {});

}  // namespace platform
