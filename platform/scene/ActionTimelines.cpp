// The actions that arrange other actions in time.

#include <limits>
#include <numbers>

#include "platform/scene/Action.h"

namespace platform::act {
namespace {

constexpr double endless = std::numeric_limits<double>::infinity();

// Supplies clone to the steps below by copying the derived object whole. The copy carries any
// progress already made, which its own begin then resets.
template <class Self>
class Cloneable : public Step {
public:
    std::unique_ptr<Step> clone() const final {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

private:
    // The constructor is private, so only the class named as Self can build on this base, which
    // keeps the static_cast in clone valid.
    friend Self;
    explicit Cloneable(double seconds) : Step(seconds) {}
};

class Sequence final : public Cloneable<Sequence> {
public:
    Sequence(double seconds, std::vector<Action> parts) : Cloneable(seconds), parts_(std::move(parts)) {}

    void begin(Node& node) override {
        current_ = 0;
        currentStart_ = 0;
        if (!parts_.empty()) parts_.front().begin(node);
    }

    // One call may finish several parts. With parts of 0.1 s and 0.2 s, a first frame at 0.15
    // brings the first to its end, then begins the second and takes it to 0.05.
    void seek(Node& node, double time) override {
        while (current_ < parts_.size() && parts_[current_].advanceTo(node, time - currentStart_)) {
            // Adds the planned duration and not the frame's time, so lateness never builds up. A
            // part may end a hair early, and advanceTo then raises the next one's slightly
            // negative time to 0.
            currentStart_ += parts_[current_].duration();
            // A part begins only once the one before has reached its end, because begin reads the
            // node's values as they then stand.
            if (++current_ < parts_.size()) parts_[current_].begin(node);
        }
    }

private:
    std::vector<Action> parts_;
    std::size_t current_ = 0;
    double currentStart_ = 0;
};

class Together final : public Cloneable<Together> {
public:
    Together(double seconds, std::vector<Action> parts) : Cloneable(seconds) {
        for (auto& part : parts) parts_.push_back({std::move(part)});
    }

    void begin(Node& node) override {
        for (auto& part : parts_) {
            part.over = false;
            part.action.begin(node);
        }
    }

    void seek(Node& node, double time) override {
        // A finished part is left alone. Advancing it again would seek its end in every frame, and
        // a call would fire repeatedly until the longest part was over.
        for (auto& part : parts_) part.over = part.over || part.action.advanceTo(node, time);
    }

private:
    struct Part {
        Action action;
        bool over = false;
    };
    std::vector<Part> parts_;
};

class Forever final : public Cloneable<Forever> {
public:
    explicit Forever(Action round) : Cloneable(endless), round_(std::move(round)) {}

    void begin(Node& node) override {
        roundStart_ = 0;
        round_.begin(node);
    }

    void seek(Node& node, double time) override {
        // Time left over passes to the next round: with rounds of 0.5 s, a first frame at 1.2 ends
        // two and leaves the third at 0.2.
        while (round_.advanceTo(node, time - roundStart_)) {
            roundStart_ += round_.duration();
            round_.begin(node);
            if (round_.duration() <= 0) break;  // a round that takes no time runs once a frame
        }
    }

private:
    Action round_;
    double roundStart_ = 0;
};

class Ease final : public Cloneable<Ease> {
public:
    Ease(Action inner, std::function<double(double)> curve)
        : Cloneable(inner.duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}

    void begin(Node& node) override {
        over_ = false;
        inner_.begin(node);
    }

    // With a rate of 2, a 4 s action at 2 s has progress 0.25, so the inner one is taken to 1 s.
    // From the end on the curve is skipped, which also avoids dividing by a duration of zero.
    void seek(Node& node, double time) override {
        // A curve that flattens out brings the inner action to its end early.
        over_ = over_ ||
                inner_.advanceTo(node, time >= duration() ? time : curve_(time / duration()) * duration());
    }

private:
    Action inner_;
    std::function<double(double)> curve_;
    bool over_ = false;
};

Action eased(Action action, std::function<double(double)> curve) {
    return Action(std::make_unique<Ease>(std::move(action), std::move(curve)));
}

}  // namespace

Action sequence(std::vector<Action> actions) {
    double seconds = 0;
    for (const auto& action : actions) seconds += action.duration();
    return Action(std::make_unique<Sequence>(seconds, std::move(actions)));
}

Action together(std::vector<Action> actions) {
    double seconds = 0;
    for (const auto& action : actions) seconds = std::max(seconds, action.duration());
    return Action(std::make_unique<Together>(seconds, std::move(actions)));
}

Action repeat(int times, Action action) {
    // Also keeps the count below from going negative, which the cast would turn into a huge size.
    if (times <= 0) return delay(0);
    std::vector rounds(static_cast<std::size_t>(times - 1), action);
    rounds.push_back(std::move(action));
    return sequence(std::move(rounds));
}

Action forever(Action action) {
    return Action(std::make_unique<Forever>(std::move(action)));
}

Action easeIn(double rate, Action action) {
    return eased(std::move(action), [rate](double t) { return std::pow(t, rate); });
}

Action easeOut(double rate, Action action) {
    // A rate of 2 gives the square root, so a quarter of the time already shows half the progress.
    return easeIn(1 / rate, std::move(action));
}

Action sineIn(Action action) {
    return eased(std::move(action), [](double t) { return 1 - std::cos(t * std::numbers::pi / 2); });
}

Action sineOut(Action action) {
    return eased(std::move(action), [](double t) { return std::sin(t * std::numbers::pi / 2); });
}

Action sineInOut(Action action) {
    // Slow at both ends: a quarter of the time gives about 0.15, half gives 0.5.
    return eased(std::move(action), [](double t) { return (1 - std::cos(t * std::numbers::pi)) / 2; });
}

}  // namespace platform::act
