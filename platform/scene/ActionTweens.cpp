// The actions that change a node, and those that take no time.

#include "platform/scene/Node.h"

namespace platform {

/// A claim on a node's position, which holds until another move to a point begins.
class Steering {
public:
    // Needed because a Tween holds a state before its first begin, which replaces this empty
    // claim.
    Steering() = default;
    // Raises the node's counter and remembers the result. If it stood at 4, this claim is 5, and
    // the holder of 4 no longer steers.
    explicit Steering(Node& node) : claim_(++node.steering_) {}
    bool holds(const Node& node) const { return claim_ == node.steering_; }

private:
    unsigned claim_ = 0;
};

namespace act {
namespace {

/// `start(node)` gives the state of one run, and `apply(node, state, progress)` shows a moment of it.
template <class Start, class Apply>
class Tween final : public Step {
public:
    Tween(double seconds, Start start, Apply apply)
        : Step(std::max(seconds, 0.0)), start_(std::move(start)), apply_(std::move(apply)) {}

    // Read at each begin and not at creation, so a tween that waits in a sequence or repeats
    // starts from the node as it is then.
    void begin(Node& node) override { state_ = start_(node); }
    void seek(Node& node, double time) override {
        // Testing for the end first gives exactly 1 there, and spares a step of no length the
        // division of zero by zero.
        apply_(node, state_, time >= duration() ? 1.0F : static_cast<float>(time / duration()));
    }
    std::unique_ptr<Step> clone() const override { return std::make_unique<Tween>(*this); }

private:
    Start start_;
    Apply apply_;
    std::invoke_result_t<Start, Node&> state_{};
};

template <class Start, class Apply>
Action tweening(double seconds, Start start, Apply apply) {
    return Action(std::make_unique<Tween<Start, Apply>>(seconds, std::move(start), std::move(apply)));
}

template <class Apply>
Action stateless(double seconds, Apply apply) {
    // A Tween must store some state, so a dummy bool stands in and is ignored.
    return tweening(
        seconds, [](Node&) { return false; },
        [apply = std::move(apply)](Node& node, bool, float progress) { apply(node, progress); });
}

/// Exact at both ends, and when nothing changes.
Vec2 between(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

/// Follows `path(start, progress)` for as long as no later move to a point has begun.
template <class Path>
Action steer(double seconds, Path path) {
    struct State {
        Vec2 start;
        Steering steering;
    };
    return tweening(
        seconds,
        [](Node& node) {
            // The claim is made when the move begins, so one still waiting its turn in a sequence
            // does not stop the move under way.
            return State{node.position(), Steering(node)};
        },
        [path](Node& node, const State& state, float progress) {
            // A move that has lost its claim still runs out its time without touching the node, so
            // a sequence around it keeps its timing.
            if (state.steering.holds(node)) node.setPosition(path(state.start, progress));
        });
}

/// Adds what `offset(progress)` has grown by since the last frame, so that several such moves add up.
template <class Offset>
Action shift(double seconds, Offset offset) {
    return tweening(
        seconds, [](Node&) { return Vec2{}; },
        [offset](Node& node, Vec2& applied, float progress) {
            const Vec2 now = offset(progress);
            // For an offset of 10, progress 0.25 adds 2.5, and progress 0.5 adds 5 less the 2.5
            // already applied. Whatever else moved the node in between is kept.
            node.setPosition(node.position() + (now - std::exchange(applied, now)));
        });
}

Vec2 hop(double height, int hops, float progress) {
    // Each hop has its own phase from 0 to 1. With two hops, progress 0.25 is phase 0.5, where 4 *
    // 0.5 * 0.5 gives the full height. At progress 1 the phase wraps to 0, so the last hop lands
    // exactly.
    const float phase = std::fmod(progress * static_cast<float>(hops), 1.0F);
    return {0, height * 4 * phase * (1 - phase)};
}

}  // namespace

Action moveTo(double seconds, Vec2 point) {
    return steer(seconds, [point](Vec2 start, float progress) { return between(start, point, progress); });
}

Action moveBy(double seconds, Vec2 offset) {
    return shift(seconds, [offset](float progress) { return offset * progress; });
}

Action jumpTo(double seconds, Vec2 point, double height, int hops) {
    return steer(seconds, [=](Vec2 start, float progress) {
        // The hop adds nothing at progress 1, so the node ends on the point itself.
        return between(start, point, progress) + hop(height, hops, progress);
    });
}

Action jumpBy(double seconds, Vec2 offset, double height, int hops) {
    return shift(seconds, [=](float progress) { return offset * progress + hop(height, hops, progress); });
}

Action curveTo(double seconds, Vec2 firstControl, Vec2 secondControl, Vec2 point) {
    return steer(seconds, [=](Vec2 start, float t) {
        const float u = 1 - t;
        // The four weights add up to 1. Halfway they are 1/8, 3/8, 3/8 and 1/8, so the control
        // points pull the curve without lying on it.
        return start * (u * u * u) + firstControl * (3 * u * u * t) + secondControl * (3 * u * t * t) +
               point * (t * t * t);
    });
}

Action scaleTo(double seconds, double scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(double seconds, double across, double up) {
    return tweening(
        seconds, [](Node& node) { return node.scale(); },
        [to = Vec2{across, up}](Node& node, Vec2 from, float progress) {
            node.setScale(between(from, to, progress));
        });
}

Action rotateTo(double seconds, double degrees) {
    const auto to = static_cast<float>(degrees);
    // Replaces the present angle by an equal one within half a turn of the target. From 350 to 10,
    // the remainder of 340 is -20, so the run goes from -10 to 10 instead of back through 340
    // degrees.
    return tweening(
        seconds, [to](Node& node) { return to + std::remainder(node.rotation() - to, 360.0F); },
        [to](Node& node, float from, float progress) { node.setRotation(std::lerp(from, to, progress)); });
}

Action rotateBy(double seconds, double degrees) {
    // Whole turns are dropped at each start, or a wheel that spins for hours would begin to stutter.
    return tweening(
        seconds, [](Node& node) { return std::fmod(node.rotation(), 360.0F); },
        [by = static_cast<float>(degrees)](Node& node, float from, float progress) {
            // The turn is not reduced, so 720 degrees makes two full turns. Only the start is: 725
            // becomes 5.
            node.setRotation(from + by * progress);
        });
}

Action fadeTo(double seconds, int opacity) {
    return tweening(
        seconds, [](Node& node) { return node.opacity(); },
        [to = static_cast<float>(opacity)](Node& node, float from, float progress) {
            node.setOpacity(std::lerp(from, to, progress));
        });
}

Action fadeIn(double seconds) {
    // Starts from the present opacity, not from 0, so a node already at 255 shows no change.
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(double seconds, Color color) {
    return tweening(
        seconds, [](Node& node) { return node.color(); },
        [color](Node& node, Color from, float progress) {
            const auto mix = [progress](float a, float b) {
                // Rounds to the nearest value, where a bare cast would cut downwards: halfway from
                // 0 to 255 is 127.5, which becomes 128.
                return static_cast<std::uint8_t>(std::lround(std::lerp(a, b, progress)));
            };
            node.setColor(
                {mix(from.red, color.red), mix(from.green, color.green), mix(from.blue, color.blue)});
        });
}

Action tween(double seconds, std::function<void(float)> apply) {
    return stateless(seconds, [apply = std::move(apply)](Node&, float progress) { apply(progress); });
}

Action delay(double seconds) {
    // Changes nothing; its duration alone holds back what follows in a sequence.
    return stateless(seconds, [](Node&, float) {});
}

Action call(std::function<void()> function) {
    // With no duration, the first seek is also the last and passes progress 1. An empty function
    // is skipped, since calling one would throw.
    return stateless(0, [function = std::move(function)](Node&, float) {
        if (function) function();
    });
}

Action call(std::function<void(Node&)> function) {
    return stateless(0, [function = std::move(function)](Node& node, float) { function(node); });
}

Action place(Vec2 point) {
    // Being a move to a point, it takes over the steering, so a moveTo, jumpTo or curveTo already
    // running stops affecting the node.
    return moveTo(0, point);
}

Action show() {
    return call([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return call([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    // Runs inside the seek of the timeline that holds it. A sequence then begins its next part on
    // the same node, so the node must outlive that call even after its parent lets go.
    return call([](Node& node) { node.removeFromParent(); });
}

}  // namespace act
}  // namespace platform
