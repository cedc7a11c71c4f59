#pragma once

namespace orlena {

/// How well a stage was finished. The values are stored, and a higher one is better.
enum class ClearGrade {
    NONE = 0,
    SKIPPED = 1,
    OVER = 2,   ///< more magics than the model answer
    EVEN = 3,   ///< as many
    UNDER = 5,  ///< fewer
};

constexpr ClearGrade gradeOf(int magicCount, int answerCount) {
    if (magicCount < answerCount) return ClearGrade::UNDER;
    return magicCount == answerCount ? ClearGrade::EVEN : ClearGrade::OVER;
}

/// The reward for a story stage.
constexpr int coinsFor(ClearGrade grade) {
    switch (grade) {
        case ClearGrade::UNDER: return 3;
        case ClearGrade::EVEN: return 2;
        case ClearGrade::OVER: return 1;
        default: return 0;
    }
}

}  // namespace orlena
