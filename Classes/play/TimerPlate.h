#pragma once

#include "framework/Engine.h"

namespace orlena {

/// A wave's number, the run's score and the time left, over a bar that fills as the time is used.
class TimerPlate : public Sprite {
public:
    static std::shared_ptr<TimerPlate> create(int waves, std::int64_t score, float timeLimit) {
        return make<TimerPlate>(waves, score, timeLimit);
    }
    bool init(int waves, std::int64_t score, float timeLimit);

    /// Moves the bar and counts down; both stop at the limit.
    void setElapsed(float elapsed);
    /// Colours the bar for a `timerStageAt`: green, then yellow, then red.
    void setTimerStage(int stage);

private:
    float timeLimit_ = 0;
    std::shared_ptr<Sprite> timerArrow;
    std::shared_ptr<Sprite> timerBar;
    std::shared_ptr<Label> timeLabel;
};

/// The plate with a number of moves, which is laid over the same spot as the timer.
class MovesPlate : public Sprite {
public:
    static std::shared_ptr<MovesPlate> create(int moves) { return make<MovesPlate>(moves); }
    bool init(int moves);

    void setMoves(int moves) { movesLabel->setText(std::to_string(moves)); }

private:
    std::shared_ptr<Label> movesLabel;
};

/// Digits on the extra mode's light plates.
TextStyle plateDigits(float size);

}  // namespace orlena
