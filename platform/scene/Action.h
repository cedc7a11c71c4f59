#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace platform {

class Node;

/// One piece of a timeline.
class Step {
public:
    explicit Step(double duration) : duration_(duration) {}
    virtual ~Step() = default;

    double duration() const { return duration_; }

    /// Takes the node's present values as the starting point. A step may begin any number of times.
    virtual void begin(Node& node) = 0;
    /// Brings the node to `time` since the beginning. Time never runs back, and the last call of a run
    /// passes exactly the duration.
    virtual void seek(Node& node, double time) = 0;
    virtual std::unique_ptr<Step> clone() const = 0;

private:
    double duration_;
};

/// Something that happens to a node over time, built with the functions of `act` and started with
/// `Node::run`. It is a value: a copy runs on its own.
class Action {
public:
    explicit Action(std::unique_ptr<Step> step) : step_(std::move(step)) {}
    Action(const Action& other) : step_(other.step_->clone()) {}
    Action(Action&&) noexcept = default;
    Action& operator=(Action other) noexcept {
        step_ = std::move(other.step_);
        return *this;
    }

    double duration() const { return step_->duration(); }
    void begin(Node& node) { step_->begin(node); }

    /// Brings the node to `time`, which may lie past the end. Returns whether the action is over.
    bool advanceTo(Node& node, double time) {
        // Frames of 1/60 s never add up exactly; without the allowance a 0.3 s wait would take 19.
        constexpr double allowance = 1e-5;
        const bool over = time + allowance >= duration();
        step_->seek(node, over ? duration() : std::max(time, 0.0));
        return over;
    }

private:
    std::unique_ptr<Step> step_;
};

/// Durations are in seconds and come first; opacities run from 0 to 255; positive turns are clockwise.
namespace act {

// Of two moves to a point (moveTo, jumpTo, curveTo), the later one steers. Relative moves add up.
Action moveTo(double seconds, Vec2 point);
Action moveBy(double seconds, Vec2 offset);
/// A parabola per hop on top of the straight path; a negative height dips.
Action jumpTo(double seconds, Vec2 point, double height, int hops);
Action jumpBy(double seconds, Vec2 offset, double height, int hops);
/// A cubic Bézier curve from where the node is.
Action curveTo(double seconds, Vec2 firstControl, Vec2 secondControl, Vec2 point);

Action scaleTo(double seconds, double scale);
Action scaleTo(double seconds, double across, double up);
/// Turns the shorter way round.
Action rotateTo(double seconds, double degrees);
Action rotateBy(double seconds, double degrees);
Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color color);
/// Calls `apply` with the progress, from 0 to 1.
Action tween(double seconds, std::function<void(float)> apply);

Action delay(double seconds);
Action call(std::function<void()> function);
/// Hands the function the node that runs the action, which it must not capture by shared pointer.
Action call(std::function<void(Node&)> function);
Action place(Vec2 point);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);
Action repeat(int times, Action action);
Action forever(Action action);

/// Progress t becomes t^rate.
Action easeIn(double rate, Action action);
/// Progress t becomes t^(1/rate).
Action easeOut(double rate, Action action);
Action sineIn(Action action);
Action sineOut(Action action);
Action sineInOut(Action action);

template <class... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(listOf(std::move(first), std::move(rest)...));
}

template <class... Rest>
Action together(Action first, Rest... rest) {
    return together(listOf(std::move(first), std::move(rest)...));
}

/// The sequence of the actions, for ever.
template <class... Rest>
Action forever(Action first, Action second, Rest... rest) {
    return forever(sequence(std::move(first), std::move(second), std::move(rest)...));
}

}  // namespace act
}  // namespace platform
