/*
 * Checks how extra boards are turned, filled and scored, and how their limits tighten from wave to
 * wave. Random draws come from a fixed list and clears are plain values, so results can be worked
 * out by hand.
 */
#include <gmock/gmock.h>

#include <deque>

#include "rules/ExtraBoard.h"
#include "rules/ExtraKind.h"
#include "rules/Wave.h"

namespace orlena {
namespace {

TEST(ExtraRotation, TurnsAnticlockwiseAndThenMirrorsOnce) {
    for (const auto& [rotation, expected] : {std::pair<ExtraRotation, GridPos>{{0}, {1, 0}},
                                             {{1}, {0, 3}},
                                             {{2}, {3, 4}},
                                             {{3}, {4, 1}},
                                             {{0, true, false}, {1, 4}},
                                             {{0, false, true}, {3, 0}},
                                             {{2, true, true}, {1, 4}}}) {
        // With 4 as the highest index, one turn takes {x, y} to {y, 4 - x}. When both mirrors are
        // asked for, only x is mirrored: {3, 4} becomes {1, 4}.
        EXPECT_EQ(rotation.changePoint({1, 0}, 4), expected);
    }
}

TEST(ExtraBoard, TargetsFollowFromTheDrawnAnswer) {
    std::deque draws{2, 0, 0, 3, 1};
    const auto random = [&](int, int) {
        const int drawn = draws.at(0);
        draws.pop_front();
        return drawn;
    };
    // The draws are two turns, no mirrors, then the numbers 3 and 1. Positions outside the 3 by 3
    // board, 40 and 33, are dropped. A sixth draw would throw from at(0).
    const Board board = makeExtraBoard({"", "12p005", "00022240", "011033"}, 3, random);
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(board.magicCount(), 0);

    Board solved = board;
    solved.placeModelAnswer();
    const BoardStrings strings = encodeBoard(solved);
    EXPECT_EQ(strings.answer, "121213");
    EXPECT_EQ(strings.target, "000002000322004");
    EXPECT_EQ(strings.special, "");
}

TEST(ExtraKind, KindsRunBySizeThenDifficultThenSpecial) {
    for (int i = 0; i < ExtraKind::count; ++i) EXPECT_EQ(allExtraKinds[i].index(), i);
    EXPECT_EQ(allExtraKinds[9].serial(), "501");
    EXPECT_EQ(allExtraKinds[18].serial(), "710");
}

TEST(Wave, LimitsShrinkInStepsDownToTheirLowest) {
    ExtraLimits limits{3, {60, 5, 40}, {20, 1, 16}};
    for (const auto& [waves, time, moves] :
         {std::tuple{1, 60, 20}, {3, 60, 20}, {4, 55, 19}, {7, 50, 18}, {16, 40, 16}, {INT32_MAX, 40, 16}}) {
        // Wave 16 is five steps on: 60 - 25 = 35 is raised to 40, and 20 - 5 = 15 to 16.
        EXPECT_EQ(limits.timeLimit(waves), time) << waves;
        EXPECT_EQ(limits.movesLimit(waves), moves) << waves;
    }
    // No steps means no shrinking, and no division by zero.
    limits.wavesPerStep = 0;
    EXPECT_EQ(limits.timeLimit(99), 60);
    EXPECT_EQ((ExtraRun{30, 5, 700, 2}.onTo(1)), (ExtraRun{1, 6, 700, 2}));
}

TEST(Wave, PointsRewardSpeedAndThrift) {
    WaveClear clear{
        .waves = 4, .movesLeft = 5, .timeLimit = 30, .elapsed = 17.3F, .magicCount = 6, .answerCount = 8};
    EXPECT_EQ(clear.secondsLeft(), 12);
    // Fits (4 + 5 + 12) × 1.2 × 1.2 = 30.24, cut down to 30.
    EXPECT_EQ(clear.points(), 30);

    for (const auto& [magics, tenths] : {std::pair{5, 13}, {8, 10}, {9, 9}, {12, 6}, {13, 5}, {15, 5}}) {
        clear.magicCount = magics;
        const auto [whole, tenth] = digitsOf(clear.magicMultiplier());
        EXPECT_EQ(10 * whole + tenth, tenths) << magics;
    }
    for (const auto& [elapsed, multiplier] :
         {std::pair{0.0F, 1.5F}, {4.9F, 1.5F}, {5.1F, 1.4F}, {15.0F, 1.2F}, {25.1F, 1.0F}, {30.0F, 1.0F}}) {
        clear.elapsed = elapsed;
        EXPECT_EQ(clear.timeMultiplier(), multiplier) << elapsed;
    }
    EXPECT_EQ(timerStageAt(0, 0), 5);
}

}  // namespace
}  // namespace orlena
