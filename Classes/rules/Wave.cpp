/*
 * Works out the limits of a wave and the points for clearing it. `limitAt` lowers time and moves
 * as waves pass, and `points` multiplies what is left of them by a time and a magic factor.
 */
#include "rules/Wave.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orlena {
namespace {

// Indexed by timer stage.
constexpr std::array timeMultipliers{1.5F, 1.4F, 1.3F, 1.2F, 1.1F, 1.0F};
constexpr int lastTimerStage = timeMultipliers.size() - 1;
constexpr int mostPenalisedMagics = 5;

}  // namespace

bool ExtraLimits::playable() const {
    const auto fits = [](const ShrinkingLimit& limit) {
        return limit.first >= 1 && limit.first <= most && limit.lowest >= 1 && limit.lowest <= most &&
               limit.decrease >= 0 && limit.decrease <= most;
    };
    return wavesPerStep >= 0 && fits(time) && fits(moves);
}

int ExtraLimits::limitAt(const ShrinkingLimit& limit, int waves) const {
    // Waves 1 to `wavesPerStep` keep the first limit. With first 100, decrease 10, lowest 60 and 5
    // waves per step, wave 6 gets 90 and wave 26 stops at 60.
    const int64_t step = waves >= 2 && wavesPerStep != 0 ? (waves - 1) / wavesPerStep : 0;
    return static_cast<int>(std::max<int64_t>(limit.first - limit.decrease * step, limit.lowest));
}

int timerStageAt(float elapsed, float timeLimit) {
    // Also keeps a time limit of 0 out of the division below.
    if (elapsed >= timeLimit) return lastTimerStage;
    // 25 of 60 seconds gives 2.5, so stage 2 and a multiplier of 1.3.
    return std::clamp(static_cast<int>(elapsed / timeLimit * timeMultipliers.size()), 0, lastTimerStage);
}

float WaveClear::timeMultiplier() const {
    return timeMultipliers[timerStageAt(elapsed, timeLimit)];
}

float WaveClear::magicMultiplier() const {
    // Only the penalty is capped; magics saved count in full.
    const int saved = std::max(answerCount - magicCount, -mostPenalisedMagics);
    return 1 + static_cast<float>(saved * 0.1);
}

// Scores are ranked against each other, so the order and the precision of these products must not change.
int WaveClear::points() const {
    // Summed in 64 bits so that a large wave number cannot overflow.
    const auto base = static_cast<float>(int64_t{movesLeft} + waves + secondsLeft());
    return static_cast<int>(magicMultiplier() * (timeMultiplier() * base));
}

MultiplierDigits digitsOf(float multiplier) {
    // Rounds because a float such as 1.1 is not exact, and truncation could lose a tenth.
    const auto tenths = static_cast<int>(std::lround(multiplier * 10));
    return {tenths / 10, tenths % 10};
}

}  // namespace orlena
