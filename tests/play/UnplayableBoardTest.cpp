#include "data/StageTable.h"
#include "platform/base/Log.h"
#include "tests/hub/HubTest.h"
#include "tests/play/GameTest.h"
#include "tests/support/AssetCopy.h"
#include "tests/support/FakeServer.h"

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
    const auto stageOne = [] {
        shared().select(ChapterList(files()).find(5).select(1));
        return Game::gameScene();
    };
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

    startStage(2, 4, {.settings = {{"can", 1}}, .prepare = lackingStageFive});
    answer("res/game/pass.png", "はい");
    waitForScene("Home");
    EXPECT_EQ(lastRecord(2)["no"].asInt(), 4) << "the skip still counts";
    EXPECT_EQ(setting("can").asInt(), 0);
    EXPECT_THAT(missingAssets(), IsEmpty()) << "stage 5 was never started";
}

/// A 3×3 run begun from the bookshelf, with a server that ranks every score and takes every run.
class UnplayableExtra : public HubTest {
protected:
    void startRun(Launch launch) {
        server.answer("getRankNumber", R"({"rank":1,"next":10})");
        server.answer("setRanking", "{}");
        launch.server = server.url();
        launch.settings.insert({{"coin", 7}, {"candle", 2}, {"can", 1}});
        enterHub(10, launch);
        goTo(Room::library);
        press("res/library/4-3.png");
        press("res/extra/s3.png");
        tapPicture("res/extra/start/1.png");
        waitUntil([] { return scene() == "Game"; });
    }

    /// A table of 3×3 patterns that has pattern 2 and no other, for a run that begins with pattern 1.
    static Array withoutPatternOne() {
        const BoardStrings second = StageTable::ofExtra(files(), 3).find(2);
        return {Dictionary{{"sts", 1},
                           {"No", 2},
                           {"stage", second.stage},
                           {"target", second.target},
                           {"answer", second.answer}}};
    }

    FakeServer server;
};

TEST_F(UnplayableExtra, ARestedRunWhoseWaveCannotBeDrawnStaysToBeResumed) {
    const Dictionary rested{{"stage", "1"}, {"score", "1234"}, {"waves", "5"}, {"life", "2"}};
    enterHub(10, {.files = {{"save/r300.plist", {rested}}},
                  .prepare = [] { replaceTable("stage/extra/3.plist", withoutPatternOne()); },
                  .server = server.url()});
    goTo(Room::library);
    press("res/library/4-3.png");
    press("res/extra/s3.png");
    press("res/extra/start/2.png");
    tapText("はい");
    waitUntil([] { return !missingAssets().empty(); });
    waitForScene("Home");
    EXPECT_THAT(missingAssets(), ElementsAre("board extra 3 pattern 1"));
    forgetMissing();
    EXPECT_EQ(savedFile("save/r300.plist"), Value(Array{rested}));
}

TEST_F(UnplayableExtra, AWaveWithoutItsPatternGoesBackAndScoresNothing) {
    AssetCopy damaged;
    damaged.replace("stage/extra/3.plist", "\x9f\x03plist?\xff\x00\x17 not a table");
    struct Case {
        const char* what;
        std::vector<std::string> missing;
        Launch launch;
    };
    const Case cases[] = {
        {"a damaged table",
         {"board extra 3 pattern 1", "table stage/extra/3.plist"},
         {.assets = damaged.path()}},
        {"a table without the pattern",
         {"board extra 3 pattern 1"},
         {.prepare = [] { replaceTable("stage/extra/3.plist", withoutPatternOne()); }}},
        {"a pattern without a seal",
         {"board extra 3 pattern 1"},
         {.prepare =
              [] {
                  Dictionary row{{"sts", 1}, {"No", 1}, {"stage", std::string(49, 'a')}, {"answer", "0011"}};
                  replaceTable("stage/extra/3.plist", {row});
              }}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        startRun(test.launch);
        wait(1.15);
        shot("extra-unplayable");
        waitForScene("Home");

        EXPECT_THAT(missingAssets(), testing::ElementsAreArray(test.missing));
        forgetMissing();
        EXPECT_THAT(files().listFiles("save"), IsEmpty());
        EXPECT_EQ(setting("coin").asInt(), 7);
        EXPECT_EQ(setting("candle").asInt(), 2);
        EXPECT_EQ(setting("can").asInt(), 1);
        EXPECT_THAT(server.take("getRankNumber"), IsEmpty());
        EXPECT_THAT(server.take("setRanking"), IsEmpty());
        quit();
    }
}

}  // namespace
}  // namespace orlena
