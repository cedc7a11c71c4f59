#include "data/StageTable.h"
#include "platform/base/Log.h"
#include "tests/play/GameTest.h"
#include "tests/support/AssetCopy.h"

namespace orlena {
namespace {

using UnplayableBoard = GameTest;

/// A table row of the stage `no` of a chapter, as its table has it, but with another level.
Dictionary rowAtLevel(int world, int no, int lv) {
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
    struct Case {
        const char* missing;
        std::function<ScenePtr()> scene;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"board chapter 5 stage 1 lv 3",
         [] {
             shared().select(ChapterList(files()).find(5).select(1));
             return Game::gameScene();
         },
         // Its one row is of the level below the chapter's.
         [] { replaceTable("stage/5.plist", {rowAtLevel(5, 1, 2)}); }},
        {"board tutorial 2 lv 2", [] { return Game::tutorialScene(true, 2, true); },
         [] { replaceTable("res/tutorial/tutorial.plist", {rowAtLevel(1, 1, 1)}); }},
    };
    for (const Case& lack : cases) {
        launchOn(lack.scene, {.settings = {{"progressNo", 15}, {"change1", true}, {"coin", 7}, {"candle", 2}},
                              .files = {{"save/5.plist", record}},
                              .prepare = lack.prepare});
        waitForScene("Home");
        EXPECT_THAT(missingAssets(), ElementsAre(lack.missing));
        forgetMissing();
        EXPECT_EQ(savedFile("save/5.plist"), Value(record));
        EXPECT_EQ(setting("progressNo").asInt(), 15);
        EXPECT_EQ(setting("coin").asInt(), 7);
        EXPECT_EQ(setting("candle").asInt(), 2);
    }
}

TEST_F(UnplayableBoard, DamagedTilesAndCirclesAreLeftOutAndTheBoardStillPlays) {
    const AssetCopy assets;
    assets.replace("res/game/magician.png", "not a picture");
    for (int set = 1; set <= 5; ++set) assets.replace(fmt::format("res/tile/{}/a.png", set), "not a picture");

    startStage(2, 4, {.assets = assets.path()});
    shot("damaged-board");
    solveBoard();
    wait(2);
    shot("damaged-board-clear");
    EXPECT_EQ(lastRecord(2)["no"].asInt(), 4);
    EXPECT_GT(setting("coin").asInt(), 0);

    tapPicture("res/game/home2.png");
    waitForScene("Home");
    // Every tile starts from the second set's picture, and the chapter's own is the first.
    EXPECT_THAT(missingAssets(), ElementsAre("picture res/game/magician.png", "picture res/tile/1/a.png",
                                             "picture res/tile/2/a.png"));
    forgetMissing();
}

}  // namespace
}  // namespace orlena
