/*
 * Plays stages through taps and drags on the real game scene and checks how the board, its
 * pictures and its sounds respond. The tests compare two sides: the board, which holds the state,
 * and the view, which shows it. Reading the sound effects also empties their list, so each check
 * covers just what happened since the one before it.
 */
#include <set>

#include "tests/play/GameTest.h"

namespace orlena {
namespace {

using BoardInput = GameTest;

// Stage 2-4:  . . . . .
//             . 3 . 3 .
//             . . . . .
constexpr GridPos leftTarget{1, 1};

// Reads the number from the tile on screen and not from the board, so a view that lags behind is
// noticed.
int remainderShown(GridPos target) {
    return ScreenTest::layer<Game>()->boardView().tile(target).getPreNum();
}

TEST_F(BoardInput, TapsPlaceRemoveAndCrossOut) {
    startStage(2, 4);
    constexpr GridPos corner{0, 0};
    // Neither a target nor a point outside the five by three cells reacts to a tap.
    tapCell(leftTarget);
    tapCell({6, 6});
    EXPECT_THAT(effects(), IsEmpty());

    tapCell(corner);
    // The corner touches the target diagonally, so placing a 1 there takes 3 down to 2.
    EXPECT_EQ(remainderShown(leftTarget), 2);
    EXPECT_TRUE(hasPicture("res/game/touch1.png"));
    EXPECT_TRUE(hasText("1"));
    tapCell(corner);
    EXPECT_EQ(remainderShown(leftTarget), 3);
    EXPECT_FALSE(hasText("1"));
    EXPECT_THAT(effects(), ElementsAre(16, 13));

    place(corner, eraser);
    place(corner, 1);
    // Effect 0 comes from choosing on the pad. The crossed-out cell then refuses the number with
    // effect 14: the cross stays and the count remains 0.
    EXPECT_THAT(effects(), ElementsAre(0, 17, 0, 14));
    EXPECT_TRUE(hasPicture("res/game/not.png"));
    EXPECT_EQ(board().magicCount(), 0);

    choose(2);
    EXPECT_THAT(effects(), IsEmpty()) << "the chapter allows only ones";
}

TEST_F(BoardInput, ADragPaintsAtThePaceOfTheSparksAndNeverCrossesOut) {
    startStage(2, 4);
    const Vec2 left = centreOf({0, 0});
    const Vec2 right = centreOf({3, 0});
    drag(left, right, 6);
    // The short drag passes four cells but leaves one number; the long one over the same way fills
    // all four.
    EXPECT_EQ(board().magicCount(), 1);

    wait(0.3);
    tapCell({0, 0});
    drag(left, right, 90);
    EXPECT_EQ(board().magicCount(), 4);

    wait(0.3);
    choose(eraser);
    // Goes one cell further than the numbers do. A tap with the eraser would cross out that empty
    // cell, but a drag must not.
    drag(left, centreOf({4, 0}), 90);
    EXPECT_EQ(board().magicCount(), 0);
    EXPECT_FALSE(hasPicture("res/game/not.png"));
}

TEST_F(BoardInput, ThreeEraserPressesInARowWipeTheNumbersButNotHintsOrCrosses) {
    startStage(2, 4, {.settings = {{"candle", 1}}});
    answer("res/game/hint.png", "はい");
    wait(2);
    place({0, 0}, 1);
    place({4, 2}, eraser);
    // Placing the cross already used the eraser. Choosing a number in between ends that row, so
    // the two presses below are the first and second of a new one.
    choose(1);
    pressEraser(2);
    EXPECT_EQ(board().magicCount(), 2);

    pressEraser(1);
    // The revealed hint is what remains of the two numbers.
    EXPECT_EQ(board().magicCount(), 1);
    EXPECT_EQ(board().revealedCount(), 1);
    EXPECT_TRUE(hasPicture("res/game/not.png"));
    // After the wipe the tile must show the remainder that the board now has.
    EXPECT_EQ(remainderShown(leftTarget), board().remainder(leftTarget));
}

TEST_F(BoardInput, EverySpecialOperationReachesTheTargetsAround) {
    startStage(7, 12);
    // A copy from before any move, which keeps the full target numbers to calculate with.
    const Board fresh = board();
    std::set<SpecialOp> seen;
    for (const GridPos pos : wholeGrid) {
        // The insertion fails for an operation that was seen before, so one cell is tried for each
        // kind.
        if (!fresh[pos].special || !seen.insert(fresh[pos].special->op).second) continue;
        EXPECT_TRUE(hasText(fresh[pos].special->label()));
        place(pos, 2);
        for (const GridPos target : neighbours(pos)) {
            if (!fresh[target].isTarget()) continue;
            // The target goes down by what the operation makes of a 2, not by the 2 itself.
            EXPECT_EQ(remainderShown(target), *fresh[target].targetNum - fresh[pos].valueOf(2));
        }
        // Takes the number away again, so that the next cell finds its targets untouched.
        tapCell(pos);
    }
    EXPECT_EQ(seen.size(), 5);
}

TEST_F(BoardInput, NothingButTheNumberPadAnswersBeforeTheBannerHasPassed) {
    startStage(3, 1);
    answer("res/game/reset.png", "はい");
    // The scene is called Game before the retry as well as after it. Without waiting for the
    // change to begin, the next line could return at once with the old one.
    waitUntil([] { return screen().changing; });
    waitForScene("Game");
    shot("banner");
    // Throws away the sounds of the dialog.
    effects();
    tap(centreOf(spareCell()));
    tapPicture("res/game/home.png");
    choose(1);
    // The one sound is that of the number pad; the taps on the cell and on the home button made
    // none.
    EXPECT_THAT(effects(), ElementsAre(0));
    EXPECT_THAT(music(), ElementsAre(1)) << "a retry keeps the music";
}

TEST_F(BoardInput, TheGripMirrorsThePadAtOnce) {
    for (const auto& [world, stage] : {std::pair{1, 1}, {3, 12}, {4, 20}, {5, 30}, {7, 12}}) {
        startStage(world, stage, {.settings = {{"leftHand", true}}, .server = "none"});
        tapPicture("res/game/gm_list.png");
        wait(0.3);
        tapPicture("res/library/back.png");
        wait(0.5);
        place(spareCell(), 1);
        shot(fmt::format("left-{}", world));
        // 570 on this side and 70 on the other mirror each other in a width of 640.
        EXPECT_FLOAT_EQ(findPicture("res/game/select0.png").at.x, 570);

        tap(454, 920);
        waitForOverlay("Config");
        wait(0.3);
        // Switches the grip from the settings dialog during the stage, so the pad has to move
        // without the stage starting again.
        tapText("右持ち");
        tapPicture("res/dialog/cancel.png");
        wait(0.5);
        shot(fmt::format("right-{}", world));
        EXPECT_FLOAT_EQ(findPicture("res/game/select0.png").at.x, 70);
        EXPECT_NEAR(findPicture("res/game/select.png").at.x, 168, 0.01);
        EXPECT_EQ(hasPicture("res/game/select4.png"), world == 7);
    }
}

}  // namespace
}  // namespace orlena
