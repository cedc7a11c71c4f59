/*
 * Replaces stage tables with ones that lack a playable board and checks that the game returns to
 * the hub with saves, coins and progress untouched. Each case launches with a prepared table,
 * waits for the hub and compares the one reported name with the expected one. A second test puts
 * such a stage behind a playable one, where neither the result nor a skip may lead into it.
 */
#include "data/StageTable.h"
#include "platform/base/Log.h"
#include "tests/play/GameTest.h"

namespace orlena {
namespace {

using UnplayableBoard = GameTest;

/// A table row of the stage `no` of a chapter, as its table has it, but with another level.
Dictionary rowAtLevel(int world, int no, int lv) {
    // Reads the table as it stands, so it has to be called before replaceTable() puts the new rows
    // in its place. The callers do so by building the rows as its argument.
    const BoardStrings strings = StageTable::ofChapter(files(), world).find(no);
    return {{"sts", 1},
            {"No", no},
            {"lv", lv},
            {"stage", strings.stage},
            {"special", strings.special},
            {"target", strings.target},
            {"answer", strings.answer}};
}

TEST_F(UnplayableBoard, OneThatItsTableLacksGoesBackToTheHubAndChangesNothing) {
    const Array record{Dictionary{{"no", 1},
                                  {"lv", 3},
                                  {"map", 3},
                                  {"clear", 3},
                                  {"select", 4},
                                  {"answer", "001112223334"},
                                  {"play", 1}}};
    // The expected report, the scene to launch, and the change to the tables that makes its board
    // unplayable.
    struct Case {
        const char* missing;
        std::function<ScenePtr()> scene;
        std::function<void()> prepare;
    };
    // The selection goes into the shared data first, as gameScene() takes no argument that would
    // name the stage. It is a function because it can run only once the game is up.
    const auto stageOne = [] {
        shared().select(ChapterList(files()).find(5).select(1));
        return Game::gameScene();
    };
    // The tutorial's table is left with a single row, number 1 at level 1, so a search for number
    // 2 at level 2 finds nothing.
    const Case cases[] = {
        // Its one row is of the level below the chapter's.
        {"board chapter 5 stage 1 lv 3", stageOne,
         [] { replaceTable("stage/5.plist", {rowAtLevel(5, 1, 2)}); }},
        {"board tutorial 2 lv 2", [] { return Game::tutorialScene(true, 2, true); },
         [] { replaceTable("res/tutorial/tutorial.plist", {rowAtLevel(1, 1, 1)}); }},
        // A board without a seal would be solved before the first move.
        {"board chapter 5 stage 1 lv 3", stageOne,
         [] {
             Dictionary row = rowAtLevel(5, 1, 3);
             row["target"] = "";
             replaceTable("stage/5.plist", {row});
         }},
        // So would one whose seals all ask for nothing.
        {"board chapter 5 stage 1 lv 3", stageOne,
         [] {
             Dictionary row = rowAtLevel(5, 1, 3);
             std::string target = row.at("target").asString();
             // A seal takes five characters, of which the last three are set to zero and the first
             // two stay. In a string of ten, the characters 2 to 4 and 7 to 9 change; a rest
             // shorter than five is left alone.
             for (std::size_t chunk = 0; chunk + 5 <= target.size(); chunk += 5)
                 target.replace(chunk + 2, 3, "000");
             row["target"] = target;
             replaceTable("stage/5.plist", {row});
         }},
    };
    for (const Case& lack : cases) {
        launchOn(lack.scene, {.settings = {{"progressNo", 15}, {"change1", true}, {"coin", 7}, {"candle", 2}},
                              .files = {{"save/5.plist", record}},
                              .prepare = lack.prepare});
        wait(0.6);
        tap(frame::centre);
        waitForScene("Home");

        EXPECT_THAT(missingAssets(), ElementsAre(lack.missing));
        // The list outlives the launch, and the next case expects its own report as the sole
        // entry.
        forgetMissing();
        EXPECT_EQ(savedFile("save/5.plist"), Value(record));
        EXPECT_EQ(setting("progressNo").asInt(), 15);
        EXPECT_EQ(setting("coin").asInt(), 7);
        EXPECT_EQ(setting("candle").asInt(), 2);
    }
}

TEST_F(UnplayableBoard, TheResultOffersNoNextStageThatCannotBePlayedAndASkipGoesBack) {
    // Stage 5 of chapter 2 has no seal.
    const auto lackingStageFive = [] {
        // The other rows keep their contents, so stage 4 before it can be played as usual.
        replaceTable("stage/2.plist", chapterRows(2, [](Dictionary& row) {
                         if (row.at("No").asInt() == 5) row["target"] = "";
                     }));
    };
    startStage(2, 4, {.settings = {{"can", 1}}, .prepare = lackingStageFive});
    solveBoard();
    wait(2);
    shot("result-before-unplayable");
    EXPECT_FALSE(hasPicture("res/game/next.png"));
    EXPECT_TRUE(hasPicture("res/game/home2.png"));
    EXPECT_TRUE(hasPicture("res/game/list.png"));

    // Starts over, since the solved board can no longer be skipped. The one can in the settings
    // pays for the skip, which is why none is left at the end.
    startStage(2, 4, {.settings = {{"can", 1}}, .prepare = lackingStageFive});
    answer("res/game/pass.png", "はい");
    waitForScene("Home");
    EXPECT_EQ(lastRecord(2)["no"].asInt(), 4) << "the skip still counts";
    EXPECT_EQ(setting("can").asInt(), 0);
    EXPECT_THAT(missingAssets(), IsEmpty()) << "stage 5 was never started";
}

}  // namespace
}  // namespace orlena
