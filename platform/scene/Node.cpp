/*
 * Keeps the tree of nodes, their life in a scene, their actions and the order in which they draw.
 * A node enters with its scene or when added to a running parent, and exits on removal, after
 * which it is held until releaseRemoved. In each frame collectBusy gathers the nodes that have
 * work and step advances them. Drawing goes through traverse, which takes the visible tree back to
 * front and hands each node to a visitor; findCurtain, render and walk each bring their own.
 */
#include "platform/scene/Node.h"

#include "platform/render/Renderer.h"

namespace platform {
namespace {

/// Removed nodes wait here for the end of the frame, so that a callback may remove its own button.
std::vector<NodePtr>& removedNodes() {
    static std::vector<NodePtr> nodes;
    return nodes;
}

/// Outlines and shadows reach a little beyond a node's box.
Rect withOverhang(Size size) {
    constexpr float overhang = 12;
    return Rect{{}, size}.grown(overhang);
}

}  // namespace

Node::~Node() {
    // Others may still own a child, whose bare parent pointer would then dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(const NodePtr& child, const Placement& placement) {
    // The order matters. Leaving the old parent exits the child and stops its actions; the
    // placement settles z before insertChild sorts by it; and enter() comes last, so that onEnter
    // finds the child in its place.
    child->removeFromParent();
    child->set(placement);
    child->parent_ = this;
    insertChild(child);
    if (running()) child->enter();
}

void Node::insertChild(NodePtr child) {
    // children_ must stay sorted by z. The upper bound puts a newcomer after its equals: with 0,
    // 0, 1 present, another 0 goes third.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(place, std::move(child));
}

void Node::removeFromParent() {
    if (parent_ == nullptr) return;
    const NodePtr self = shared_from_this();
    removedNodes().push_back(self);
    // parent_ is already null when exit() runs, so an onExit that asks for removal again returns
    // at once.
    std::erase(std::exchange(parent_, nullptr)->children_, self);
    exit();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::releaseRemoved() {
    // The list is emptied before its nodes are destroyed, so a removal made by a destructor goes
    // into a fresh list.
    std::exchange(removedNodes(), {});
}

// The hooks may change the tree, so these three walk a copy of the children.

void Node::enter() {
    if (running()) return;
    life_ = Life::running;
    onEnter();
    for (const auto& child : std::vector(children_)) {
        // Checked each time, since an earlier hook may have stopped this node or moved the child
        // elsewhere.
        if (running() && child->parent_ == this) child->enter();
    }
}

void Node::exit() {
    const bool wasRunning = running();
    life_ = Life::gone;
    stopActions();
    for (const auto& child : std::vector(children_)) child->exit();
    // Children exit first, and a node that never ran is marked gone without a call to onExit.
    if (wasRunning) onExit();
}

void Node::announceTransitionFinished() {
    for (const auto& child : std::vector(children_)) child->announceTransitionFinished();
    if (running()) onTransitionFinished();
}

void Node::set(const Placement& placement) {
    position_ = placement.at.value_or(position_);
    anchor_ = placement.anchor.value_or(anchor_);
    if (placement.scale) setScale(*placement.scale);
    if (placement.z) setZ(*placement.z);
    if (placement.opacity) opacity_ = static_cast<float>(*placement.opacity);
    color_ = placement.color.value_or(color_);
    rotation_ = placement.rotation.value_or(rotation_);
    visible_ = placement.visible.value_or(visible_);
    cascade_ = placement.cascade.value_or(cascade_);
}

void Node::setZ(int z) {
    // The new z is kept even without a parent. A real change puts the node in front of siblings
    // with the same z; setting the same value again does not move it.
    if (std::exchange(z_, z) == z || parent_ == nullptr) return;
    NodePtr self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_->insertChild(std::move(self));
}

Transform Node::toParent() const {
    return Transform::placing({anchor_.x * size_.width, anchor_.y * size_.height}, position_, scale_,
                              rotation_);
}

Transform Node::toWorld() const {
    return parent_ != nullptr ? parent_->toWorld() * toParent() : toParent();
}

Vec2 Node::fromWorld(Vec2 point) const {
    // Gives the origin when the transform cannot be undone; covers() reports false in that case.
    return toWorld().unapply(point).value_or(Vec2{});
}

bool Node::covers(Vec2 point) const {
    const Rect box{{}, size_};
    const auto local = toWorld().unapply(point);
    return local && !box.empty() && box.contains(*local);
}

bool Node::shown() const {
    return visible_ && (parent_ == nullptr || parent_->shown());
}

void Node::run(Action action, int tag) {
    actions_.push_back(std::make_unique<RunningAction>(RunningAction{std::move(action), tag}));
}

void Node::after(double seconds, std::function<void()> function) {
    run(act::sequence(act::delay(seconds), act::call(std::move(function))));
}

// Stopping only marks: the action that is being stepped may be the one that asks.

void Node::stopActions() {
    for (const auto& entry : actions_) entry->over = true;
}

void Node::stopActions(int tag) {
    // Keeps what was already over, or stopping one tag would revive actions stopped earlier in the
    // frame.
    for (const auto& entry : actions_) entry->over = entry->over || entry->tag == tag;
}

bool Node::hasActions() const {
    return std::ranges::any_of(actions_, [](const auto& entry) { return !entry->over; });
}

void Node::collectBusy(std::vector<NodePtr>& busy) {
    // Finished actions count too, since step() is what erases them. Visibility is not asked, so
    // hidden nodes keep running.
    if (updating_ || !actions_.empty()) busy.push_back(shared_from_this());
    for (const auto& child : children_) child->collectBusy(busy);
}

void Node::step(float seconds) {
    // Actions that a step starts wait for the next frame.
    for (std::size_t index = 0, count = actions_.size(); index < count && running(); ++index) {
        RunningAction& entry = *actions_[index];
        if (entry.over) continue;
        // Begun at the first step rather than in run(), so the action starts from the node's state
        // at that moment.
        if (!std::exchange(entry.begun, true)) entry.action.begin(*this);
        entry.elapsed += seconds;
        if (entry.action.advanceTo(*this, entry.elapsed)) entry.over = true;
    }
    // Erased only after the loop, which relies on the indices staying put.
    std::erase_if(actions_, [](const auto& entry) { return entry->over; });
    if (updating_ && running()) update(seconds);
}

// Iterators into children_ are held across visits, so a visitor must not add, remove or reorder
// children.
template <class Visitor>
void Node::traverse(const Transform& outer, float inherited, Visitor& visitor) {
    if (!visible_) return;
    const Transform transform = outer * toParent();
    // With 0.5 inherited and an opacity of 102, alpha is 0.2. The children then get 0.2 if this
    // node cascades, or 0.5 if not.
    const float alpha = (ignoresInherited_ ? 1 : inherited) * opacity_ / 255;
    const float handedOn = cascade_ ? alpha : inherited;

    // A refusal skips the node with its whole subtree and its endClip, so each accepted beginClip
    // is matched by one endClip.
    if (clipping_ && !visitor.beginClip(transform.bounds({{}, size_}))) return;
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->traverse(transform, handedOn, visitor);
    visitor.visit(*this, transform, alpha);
    for (; child != children_.end(); ++child) (*child)->traverse(transform, handedOn, visitor);
    if (clipping_) visitor.endClip();
}

const Node* Node::findCurtain(const Rect& area) {
    struct Finder {
        Rect area;
        const Node* found = nullptr;

        // Clipping subtrees are passed over, since a clip could cut a node short of the area.
        static bool beginClip(const Rect& /*area*/) { return false; }
        static void endClip() {}
        void visit(const Node& node, const Transform& transform, float alpha) {
            const bool upright = transform.xAxis.y == 0 && transform.yAxis.x == 0;
            if (alpha < 1 || !upright || !node.solid()) return;
            const Rect box = transform.bounds({{}, node.size_});
            // Both boxes are upright, so two opposite corners are enough. Later finds replace
            // earlier ones, which leaves the frontmost.
            if (box.contains(area.origin) && box.contains({area.right(), area.top()})) found = &node;
        }
    } finder{area};
    traverse({}, 1, finder);
    return finder.found;
}

void Node::render(Renderer& renderer) {
    struct Painter {
        Renderer& renderer;
        /// Until this is reached, all that might be drawn would be hidden.
        const Node* curtain;

        bool reaches(const Rect& area) const { return !area.intersection(renderer.visibleArea()).empty(); }
        bool beginClip(const Rect& area) {
            // While the curtain is still ahead, a clipping subtree can be skipped whole:
            // findCurtain never looks inside one, so the curtain is not in there.
            if (curtain != nullptr || !reaches(area)) return false;
            renderer.pushClip(area);
            return true;
        }
        void endClip() { renderer.popClip(); }
        void visit(Node& node, const Transform& transform, float alpha) {
            // Cleared before the test below, so that the curtain itself is drawn.
            if (&node == curtain) curtain = nullptr;
            if (curtain != nullptr || alpha <= 0) return;
            // A node without a box, such as a figure, may draw anywhere.
            if (node.size_ == Size{} || reaches(transform.bounds(withOverhang(node.size_)))) {
                node.draw(renderer, transform, alpha);
            }
        }
    } painter{renderer, findCurtain(renderer.visibleArea())};
    traverse({}, 1, painter);
}

void Node::walk(const std::function<void(Node&, const Transform&, float)>& visitor) {
    struct Walker {
        const std::function<void(Node&, const Transform&, float)>& visit;

        static bool beginClip(const Rect& /*area*/) { return true; }
        static void endClip() {}
    } walker{visitor};
    // Starting from the parent's transform lets the walk begin at any node. Opacity starts at 1,
    // so that of the ancestors is left out.
    traverse(parent_ != nullptr ? parent_->toWorld() : Transform{}, 1, walker);
}

NodePtr layout(Size size) {
    auto node = std::make_shared<Node>();
    node->setSize(size);
    return node;
}

NodePtr container(Size size) {
    auto node = layout(size);
    node->setAnchor(Anchor::centre);
    return node;
}

}  // namespace platform
