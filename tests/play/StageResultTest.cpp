/*
 * Finishes boards by clearing or skipping and checks what the result shows, pays and stores, and
 * where it leads. The tests start a stage from given settings and saves, finish it, then look at
 * things like the coins, the chapter's last record and the scene that follows. The waits between
 * the steps matter, since some buttons of the result come late and a scene change takes time.
 */
#include "tests/play/GameTest.h"

namespace orlena {
namespace {

using StageResult = GameTest;

// The numbers begin at 101, so none is that of stage 1, which the tests then finish themselves: 14
// records and that one make 15.
Array finishedStages(int count) {
    Array records;
    for (int no = 1; no <= count; ++no) records.emplace_back(Dictionary{{"no", 100 + no}, {"clear", 3}});
    return records;
}

// The coins add up over the plays: 1 for grade 2, then 2 for grade 3 and 3 for grade 5. The last
// play sets the same ones as the second and again brings 2, from 6 to 8, but the record keeps
// grade 5 and the count 3.
TEST_F(StageResult, EachGradeIsPaidAnnouncedAndStored) {
    struct Case {
        std::vector<GridPos> ones;
        int fanfare, grade, coins, bestCount;
    };
    // Three ones around each of (1, 1) and (3, 1), which share the column between them.
    const Case cases[] = {{{{0, 0}, {0, 1}, {4, 0}, {4, 1}, {2, 0}}, 1, 2, 1, 5},
                          {{{0, 1}, {4, 1}, {2, 0}, {2, 2}}, 1, 3, 3, 4},
                          {{{2, 0}, {2, 1}, {2, 2}}, 2, 5, 6, 3},
                          {{{0, 1}, {4, 1}, {2, 0}, {2, 2}}, 1, 5, 8, 3}};
    startStage(2, 4);
    int plays = 0;
    for (const Case& play : cases) {
        for (const GridPos pos : play.ones) tapCell(pos);
        wait(1.5);
        shot(fmt::format("result-{}", plays));
        EXPECT_EQ(effects().back(), play.fanfare);
        EXPECT_EQ(setting("coin").asInt(), play.coins);
        EXPECT_EQ(lastRecord(2)["clear"].asInt(), play.grade);
        EXPECT_EQ(lastRecord(2)["select"].asInt(), play.bestCount);
        EXPECT_EQ(lastRecord(2)["play"].asInt(), ++plays);
        tapPicture("res/game/retry.png");
        waitForBoard();
    }
    // Each three digits are row, column and number: 021, 121 and 221 are the ones at (2, 0), (2,
    // 1) and (2, 2) of the third play. The fourth needed more ones and did not replace it.
    EXPECT_EQ(lastRecord(2)["answer"].asString(), "021121221");
}

TEST_F(StageResult, AClearedBoardIsOverAndItsWayHomeIsFinal) {
    startStage(2, 4);
    solveBoard();
    const Board solved = board();
    pressEraser(3);
    tapCell({0, 0});
    tapPicture("res/game/pass.png");
    EXPECT_EQ(board(), solved);
    EXPECT_THAT(overlays(), IsEmpty());
    EXPECT_EQ(setting("coin").asInt(), 2);

    // The first button wins: the tap on next comes while the way home is already taken, and must
    // start neither music nor another play.
    tapPicture("res/game/home2.png");
    tapPicture("res/game/next.png");
    EXPECT_EQ(musicCount(), 0);
    waitForScene("Home");
    EXPECT_EQ(lastRecord(2)["play"].asInt(), 1);
}

TEST_F(StageResult, NextLeadsFromTheLastStageToTheFirst) {
    startStage(1, 12, {.settings = {{"progressNo", 3}}});
    for (const char* hidden : {"gm_list", "reset", "home", "hint", "pass"}) {
        EXPECT_FALSE(hasPicture(fmt::format("res/game/{}.png", hidden))) << "in a new game's first chapter";
    }
    solveBoard();
    EXPECT_FALSE(hasPicture("res/game/home2.png"));
    tapPicture("res/game/next.png");
    waitForBoard();
    EXPECT_TRUE(hasText("1-1"));
}

TEST_F(StageResult, CompletingTheAwaitedChapterMovesTheStoryOn) {
    struct Case {
        int world, progress, progressAfter;
        const char* scene;
        int worldAfter;
    };
    // In the third case the chapter fills up as well, but the story stands at 10 and does not wait
    // for it, so the progress stays.
    for (const Case& end : {Case{2, 6, 7, "Novel", 2}, {5, 15, 16, "Game", 6}, {2, 10, 10, "Game", 2}}) {
        startStage(end.world, 1,
                   {.settings = {{"progressNo", end.progress}},
                    .files = {{fmt::format("save/{}.plist", end.world), finishedStages(14)}}});
        solveBoard();
        const bool completes = end.progressAfter != end.progress;
        EXPECT_EQ(hasPicture("res/game/next.png"), !completes);
        wait(3);
        EXPECT_EQ(hasPicture("res/game/list.png"), !completes);
        // Solving alone does not move the story. That happens on leaving through the next button,
        // which in the completing cases is still absent right after the solve.
        EXPECT_EQ(setting("progressNo").asInt(), end.progress);

        tapPicture("res/game/next.png");
        waitForScene(end.scene);
        EXPECT_EQ(setting("progressNo").asInt(), end.progressAfter);
        EXPECT_EQ(shared().world, end.worldAfter);
        EXPECT_EQ(criadx2le::hasEnded(shared().gameBgmPlaybackId), scene() == "Novel");
    }
}

TEST_F(StageResult, ASkipCanCompleteAChapterToo) {
    startStage(
        2, 1, {.settings = {{"progressNo", 6}, {"can", 1}}, .files = {{"save/2.plist", finishedStages(14)}}});
    answer("res/game/pass.png", "はい");
    waitForScene("Novel");
    EXPECT_EQ(setting("progressNo").asInt(), 7);
}

}  // namespace
}  // namespace orlena
