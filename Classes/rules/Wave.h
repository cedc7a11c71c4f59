#pragma once

#include <cstdint>

namespace orlena {

/// Where an extra run stands between two waves. The defaults are those of a fresh run.
struct ExtraRun {
    int stage = 1;  ///< the pattern to play
    int waves = 1;  ///< the wave to play
    int64_t score = 0;
    int life = 3;

    /// The run one wave on, at the pattern `pattern`.
    ExtraRun onTo(int pattern) const { return {pattern, waves + 1, score, life}; }
    /// A run rests, or goes on, only after a wave.
    bool hasPlayed() const { return waves > 1; }

    bool operator==(const ExtraRun&) const = default;
};

/// One allowance of a run, which shrinks in steps as the waves go by.
struct ShrinkingLimit {
    int first = 0;
    int decrease = 0;  ///< taken off at each step
    int lowest = 0;
};

/// The time and moves that the waves of one extra kind allow.
struct ExtraLimits {
    /// 0 when the limits never shrink.
    int wavesPerStep = 0;
    ShrinkingLimit time;  ///< in seconds
    ShrinkingLimit moves;

    /// The most seconds or moves that a wave may have, or lose at a step. A wave's points add up what is
    /// left of both, which then stays far from overflowing.
    static constexpr int most = 999;

    /// Whether every wave has time and moves to play with, none of them or their steps above `most`, and
    /// the steps shrink them.
    bool playable() const;

    /// Waves count from 1.
    int timeLimit(int waves) const { return limitAt(time, waves); }
    int movesLimit(int waves) const { return limitAt(moves, waves); }

private:
    int limitAt(const ShrinkingLimit& limit, int waves) const;
};

/// Which sixth of its time a wave is in, from 0 to 5.
int timerStageAt(float elapsed, float timeLimit);

/// A cleared wave, and what it earns.
struct WaveClear {
    int waves = 1;
    int movesLeft = 0;
    float timeLimit = 0;
    float elapsed = 0;
    int magicCount = 0;
    int answerCount = 0;

    /// Whole seconds.
    int secondsLeft() const { return static_cast<int>(timeLimit - elapsed); }
    /// 1.5 in the first sixth of the time, down to 1.0 in the last.
    float timeMultiplier() const;
    /// A tenth more for each magic saved on the model answer and a tenth less for each one over, down to 0.5.
    float magicMultiplier() const;
    int points() const;
};

/// A multiplier as the two digits that show it.
struct MultiplierDigits {
    int whole = 0;
    int tenth = 0;
};
MultiplierDigits digitsOf(float multiplier);

}  // namespace orlena
