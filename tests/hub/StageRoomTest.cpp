/*
 * Plays the stage room: the list of worlds, a world's grid of stages, the arrows between grids and
 * the way into a game. A first tap on a stage chooses it and shows its details, and a second tap
 * or the start button begins it. Several tests tap while something slides, since old and new
 * panels are both there for a moment and only one may react. Badges and stored records are set up
 * through save files or earned by solving a board.
 */
#include "data/StageTable.h"
#include "tests/hub/HubTest.h"

namespace orlena {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StageRoom : public HubTest {
protected:
    static constexpr const char* startButton = "res/game/start.png";
    static constexpr const char* returnButton = "res/home/return.png";

    /// The middle of a stage's button in a grid that stands still.
    static Vec2 stageAt(int stage) { return {55 + 106 * ((stage - 1) % 6), 530 - 110 * ((stage - 1) / 6)}; }

    // Keeps the order of texts, so tests can compare the order of the list as well as its content.
    // Within a grid it leaves the open world's own banner.
    static std::vector<std::string> banners() {
        auto names = texts();
        std::erase_if(names, [](const std::string& text) { return !text.starts_with("STAGE"); });
        return names;
    }

    void openWorld(int progress, int world, const Launch& launch = {}) {
        enterHub(progress, launch);
        goTo(Room::stage);
        pressText(fmt::format("STAGE {}", world));
    }
};

TEST_F(StageRoom, ListsTheOpenWorldsNewestFirst) {
    // World 1 is there from 3 on, or a player who quits in the first chapter could never go on.
    const std::string_view worldCounts = "00011122233344456666";
    for (int progress = 0; progress <= finalProgress; ++progress) {
        enterHub(progress, {.server = "none"});
        goTo(Room::stage);
        std::vector<std::string> expected;
        // Each character is the number of open worlds at that progress: at 10 it is 3, so STAGE 3,
        // STAGE 2 and STAGE 1 are expected, in that order.
        for (int no = worldCounts[progress] - '0'; no >= 1; --no)
            expected.push_back(fmt::format("STAGE {}", no));
        EXPECT_EQ(banners(), expected) << "at progress " << progress;
    }
}

TEST_F(StageRoom, AStageIsStartedClearedAndThenShownAsCleared) {
    openWorld(6, 1);
    EXPECT_TRUE(hasPicture("res/home/new.png"));
    tap(stageAt(2));
    tap(stageAt(1));
    wait(0.3);
    EXPECT_EQ(scene(), "Home") << "a tap on another stage only chooses it";
    EXPECT_TRUE(hasPicture("res/home/stage/ques.png"));
    // Choosing another stage replaces the details, so there must not be a second start button.
    EXPECT_EQ(countOf(startButton), 1);
    tap(stageAt(1));
    waitForScene("Game");
    EXPECT_EQ(shared().selection(), (StageSelection{1, 1, 1, 1}));
    EXPECT_EQ(musicCount(), 1);
    waitForBoard();
    solveBoard();
    // The board can be solved before its record is written, and the restart below reads that
    // record.
    waitUntil([this] { return !savedFile("save/1.plist").asArray().empty(); });

    openWorld(6, 1);
    EXPECT_FALSE(hasPicture("res/home/new.png"));
    // The badge has to be on stage 1, the one that was played, and not just anywhere in the grid.
    EXPECT_NEAR(findPicture("res/game/target/12.png").at.x, stageAt(1).x, 1);
    tap(stageAt(1));
    const int count = loadStage(files(), shared().selection()).answerCount();
    EXPECT_TRUE(hasText("1-1"));
    // Both places take the same count, so every answer of the stage has been found.
    EXPECT_TRUE(hasText(fmt::format("{0} / {0}", count)));
    EXPECT_FALSE(hasPicture("res/home/stage/ques.png"));
    tapPicture(startButton);
    EXPECT_EQ(scene(), "Game");
}

TEST_F(StageRoom, ShowsHowEachStageAndWorldWasFinished) {
    // Makes records for stages 1 to count. All have grade 3 but the first, so one stage can be
    // told from the rest.
    const auto finished = [](int count, int firstGrade) {
        Array records;
        for (int no = 1; no <= count; ++no)
            records.emplace_back(Dictionary{{"no", no}, {"clear", no == 1 ? firstGrade : 3}});
        return records;
    };
    enterHub(10, {.files = {{"save/1.plist", finished(12, 5)}, {"save/2.plist", finished(15, 1)}}});
    goTo(Room::stage);
    // A badge belongs to a banner when their heights differ by less than 50.
    const auto isBeside = [](std::string_view badge, std::string_view banner) {
        return std::abs(findPicture(badge).at.y - findText(banner).at.y) < 50;
    };
    EXPECT_TRUE(isBeside("res/game/complete.png", "STAGE 1"));
    EXPECT_TRUE(isBeside("res/game/clear.png", "STAGE 2"));
    EXPECT_TRUE(isBeside("res/home/new.png", "STAGE 3"));

    pressText("STAGE 2");
    // In world 2, the stage of grade 1 has its own badge and the other 14 share the one for grade
    // 3.
    EXPECT_EQ(countOf("res/game/target/13.png"), 1);
    EXPECT_EQ(countOf("res/game/target/12.png"), 14);
    EXPECT_EQ(countOf("res/tile/1/a_on.png"), 0);
    press("res/home/right.png");
    // To the right is world 1, where only the stage of grade 5 has the lit tile.
    EXPECT_EQ(countOf("res/tile/1/a_on.png"), 1);
}

TEST_F(StageRoom, TheArrowsTurnToTheNeighbouringWorlds) {
    openWorld(10, 3);
    cues(effects);
    // World 3 is the newest one open at progress 10, so the left arrow has nowhere to go. It is
    // dimmed to 96, and a tap on it makes no sound.
    EXPECT_EQ(findPicture("res/home/left.png").opacity, 96);
    press("res/home/left.png");
    EXPECT_THAT(cues(effects), IsEmpty());

    // No wait follows this tap, so the next one lands in the slide. Were it taken too, world 1
    // would show and not world 2.
    tapPicture("res/home/right.png");
    press("res/home/right.png");
    EXPECT_THAT(banners(), ElementsAre("STAGE 2")) << "the second press came during the slide";
    press("res/home/right.png");
    EXPECT_EQ(findPicture("res/home/right.png").opacity, 96);
    press("res/home/left.png");
    EXPECT_THAT(banners(), ElementsAre("STAGE 2"));
    press(returnButton);
    EXPECT_THAT(banners(), ElementsAre("STAGE 3", "STAGE 2", "STAGE 1"));
    EXPECT_EQ(countOf(returnButton), 0);
}

TEST_F(StageRoom, WhatSlidesOutTakesNoTouches) {
    enterHub(10);
    goTo(Room::stage);
    // A spot on the row beside its text, where two quick taps must still open just one grid.
    const Vec2 row = findText("STAGE 3").at - Vec2{200, 0};
    tap(row);
    tap(row);
    wait(0.5);
    EXPECT_EQ(countOf(returnButton), 1);

    for (const auto* way : {"res/home/right.png", returnButton}) {
        // Choosing a stage brings up a start button, which is then tapped while its panel is
        // leaving. In the second round the grid is that of the next world, reached by the arrow.
        tap(stageAt(3));
        tapPicture(way);
        tapPicture(startButton);
        EXPECT_EQ(scene(), "Home") << "after " << way;
        wait(0.5);
    }
}

TEST_F(StageRoom, AWorldChosenRightAfterReturningKeepsItsPanel) {
    openWorld(10, 3);
    tapPicture(returnButton);
    // Short enough that the old grid is still sliding out when the new world is chosen. Its end
    // must not take the new panel with it.
    wait(0.2);
    tapText("STAGE 2");
    EXPECT_EQ(countOf(returnButton), 1);
    wait(1);
    EXPECT_THAT(banners(), ElementsAre("STAGE 2"));
}

TEST_F(StageRoom, AStageThatCannotBePlayedOffersNoStart) {
    // Stage 2, which was finished, is of another level than its chapter, and stage 3 has no seal.
    const auto damage = [] {
        // Alters the chapter's own rows and leaves the others as they are, so stage 1 stays
        // playable for comparison.
        replaceTable("stage/1.plist", chapterRows(1, [](Dictionary& row) {
                         const int no = row.at("No").asInt();
                         if (no == 2) row["lv"] = 2;
                         if (no == 3) row["target"] = "";
                     }));
    };
    openWorld(6, 1,
              {.files = {{"save/1.plist", {Dictionary{{"no", 2}, {"clear", 3}, {"select", 4}}}}},
               .prepare = damage});
    for (const int stage : {2, 3}) {
        // Starts each round from a playable stage, so the start button is seen to go away.
        tap(stageAt(1));
        EXPECT_EQ(countOf(startButton), 1);
        tap(stageAt(stage));
        wait(0.3);
        shot(fmt::format("stage-unplayable-{}", stage));
        EXPECT_TRUE(hasText(fmt::format("1-{}", stage)));
        EXPECT_TRUE(hasText("このステージは\n遊べません"));
        EXPECT_EQ(countOf(startButton), 0);
        EXPECT_FALSE(hasPicture("res/home/stage/ques.png"));
        // World 1 has 12 stages with one tile each, so any further tile would come from a drawn
        // board.
        EXPECT_EQ(countOf("res/tile/1/a.png"), 12) << "no board but the buttons' tiles";

        tap(stageAt(stage));
        wait(0.3);
        EXPECT_FALSE(screen().changing);
        // The second tap, which would start a playable stage, neither changes the scene nor leaves
        // a selection behind.
        EXPECT_EQ(shared().selection(), StageSelection{});
    }
}

TEST_F(StageRoom, TheTipsButtonOpensTheTips) {
    enterHub(3);
    goTo(Room::stage);
    press("res/extra/tips.png");
    EXPECT_THAT(overlays(), ElementsAre("Tips"));
}

}  // namespace
}  // namespace orlena
