/*
 * Checks what hints, skips, videos and leaving the board do to the purse, the board, the record
 * and the music. A test sets its purse through the launch settings, presses through answer(), and
 * compares the state after the cut-in or video has had time to act. Steps within a test build on
 * each other: what one payment leaves decides how the next is paid.
 */
#include "platform/audio/Audio.h"
#include "tests/play/GameTest.h"

namespace orlena {
namespace {

class Help : public GameTest {
protected:
    // Coins are compared in the settings and on the screen, tickets in the settings alone.
    void expectPurse(int tickets, const char* ticket, int coins) {
        EXPECT_EQ(setting(ticket).asInt(), tickets);
        EXPECT_EQ(setting("coin").asInt(), coins);
        EXPECT_TRUE(hasText(std::to_string(coins)));
    }
    // A bgmVol of 7 reads as 0.7 here, drops to 0.2 while a video is up, and is 1 where a test
    // sets no bgmVol.
    static float musicGain() { return service<Audio>().gain(static_cast<int>(SoundSlot::BGM)); }
};

TEST_F(Help, AHintCostsACandleThenCoinsThenAVideo) {
    startStage(2, 4, {.settings = {{"candle", 1}, {"coin", 5}, {"bgmVol", 7}}});
    tapPicture("res/game/hint.png");
    wait(0.4);
    shot("hint-offer");
    tapText("いいえ");
    wait(0.4);
    expectPurse(1, "candle", 5);

    answer("res/game/hint.png", "はい");
    wait(0.4);
    shot("cut-in-1");
    expectPurse(0, "candle", 5);
    wait(2);
    EXPECT_EQ(board().revealedCount(), 1);

    // The candle is gone, so this hint takes the 5 coins.
    answer("res/game/hint.png", "はい");
    wait(2);
    expectPurse(0, "candle", 0);
    EXPECT_EQ(board().revealedCount(), 2);

    answer("res/game/hint.png", "はい");
    waitForOverlay("AdCard");
    tapPicture("res/dialog/cancel.png");
    wait(0.2);
    expectPurse(0, "candle", 0);
    EXPECT_FLOAT_EQ(musicGain(), 0.7F) << "after a cancelled video";

    answer("res/game/hint.png", "はい");
    waitForOverlay("Modal");
    wait(0.3);
    // The purse was at 0, and 25 fits a video that pays 30 less the 5 for a hint. The price is
    // already gone here, while the third number appears only after both OKs.
    expectPurse(0, "candle", 25);
    EXPECT_EQ(board().revealedCount(), 2);
    tapText("OK");
    tapText("OK");
    wait(1);
    shot("hints");
    EXPECT_EQ(board().revealedCount(), 3);
    EXPECT_FLOAT_EQ(musicGain(), 0.7F);
}

TEST_F(Help, AHintClearsACrossAndIsRefusedWhenNothingIsLeftToReveal) {
    startStage(2, 4, {.settings = {{"candle", 9}}});
    // Two numbers too many keep the hints from solving the board.
    tapCell({0, 0});
    tapCell({1, 0});
    choose(eraser);
    // With the eraser chosen, each tap puts a cross on a cell that a hint can still reveal. The
    // four hints below use up these cells and 4 of the 9 candles, which leaves the 5 checked at
    // the end.
    for (const GridPos pos : board().hintsLeft()) tapCell(pos);
    for (int hint = 0; hint < 4; ++hint) {
        answer("res/game/hint.png", "はい");
        wait(2);
    }
    EXPECT_FALSE(hasPicture("res/game/not.png"));

    effects();
    tapCell({2, 0});
    EXPECT_THAT(effects(), IsEmpty()) << "a revealed cell is no longer the player's";
    tapPicture("res/game/hint.png");
    EXPECT_THAT(effects(), ElementsAre(14));
    EXPECT_THAT(overlays(), IsEmpty());
    EXPECT_EQ(setting("candle").asInt(), 5);
}

TEST_F(Help, ASkipCostsACanThenCoinsThenAVideo) {
    startStage(2, 4, {.settings = {{"can", 1}, {"coin", 10}}});
    // Each pair is a stage and the coins left after skipping it. Stage 4 takes the can and leaves
    // 10, stage 5 takes the 10 coins, and stage 6 needs a video: 30 less 10 is 20. A skip leads to
    // the next stage, so the pairs must stay in order.
    for (const auto& [stage, coins] : {std::pair{4, 10}, {5, 0}, {6, 20}}) {
        answer("res/game/pass.png", "はい");
        shot(fmt::format("skip-cut-in-{}", stage));
        waitUntil([] { return hasPicture("res/game/pass/0.png"); });
        wait(1.2);
        shot("skip");
        expectPurse(0, "can", coins);
        waitForBoard();
        EXPECT_EQ(lastRecord(2)["no"].asInt(), stage);
        EXPECT_EQ(lastRecord(2)["clear"].asInt(), 1);
        EXPECT_EQ(shared().stage, stage + 1);
        EXPECT_FLOAT_EQ(musicGain(), 1);
    }
}

TEST_F(Help, ASkippedBoardCannotBeClearedAndAnEarlierClearIsKept) {
    startStage(2, 4, {.settings = {{"can", 2}}});
    solveBoard();
    const Value cleared = lastRecord(2);
    tapPicture("res/game/retry.png");
    waitForBoard();

    tapCell({2, 0});
    tapCell({2, 1});
    answer("res/game/pass.png", "はい");
    waitUntil([] { return hasPicture("res/game/pass/0.png"); });
    // This tap and the second press come while the skip is already under way. One can left of two
    // shows that the second press cost nothing.
    tapCell({2, 2});
    tapPicture("res/game/pass.png");
    waitForBoard();
    expectPurse(1, "can", 2);
    // The first clear and the skip count as two plays, but the fields below must still hold what
    // the clear wrote.
    EXPECT_EQ(lastRecord(2)["play"].asInt(), 2);
    for (const char* key : {"clear", "select", "answer"}) {
        EXPECT_EQ(lastRecord(2)[key].asString(), cleared[key].asString()) << key;
    }
}

TEST_F(Help, AVideoThatFailsOrEndsAfterTheClearPaysNothing) {
    startStage(2, 4, {.settings = {{"bgmVol", 7}}});
    answer("res/game/hint.png", "はい");
    waitForOverlay("AdCard");
    ASSERT_FLOAT_EQ(musicGain(), 0.2F);
    layer<Game>()->onAdAction(AdAction::loadFailed);
    EXPECT_FLOAT_EQ(musicGain(), 0.7F);
    EXPECT_EQ(shared().coin, 0);

    // The card stays up after the failed load, so it has to be closed before the board can be
    // solved.
    tapPicture("res/dialog/cancel.png");
    wait(0.2);
    solveBoard();
    layer<Game>()->onVideoFinished();
    wait(1);
    EXPECT_THAT(overlays(), IsEmpty());
    // These 2 coins are the clear's own pay; the late video adds none.
    EXPECT_EQ(setting("coin").asInt(), 2);
    EXPECT_EQ(lastRecord(2)["play"].asInt(), 1);
}

TEST_F(Help, NothingAnswersDuringACutIn) {
    startStage(2, 4, {.settings = {{"candle", 1}}});
    answer("res/game/home.png", "はい");
    wait(0.4);
    shot("cut-in-2");
    // Drops the cues of the dialog, so that a sound heard below can only come from the three
    // presses.
    effects();
    tap(centreOf({0, 0}));
    tapPicture("res/game/hint.png");
    choose(eraser);
    EXPECT_THAT(effects(), IsEmpty());
    waitForScene("Home");
    EXPECT_EQ(setting("candle").asInt(), 1);
}

}  // namespace
}  // namespace orlena
