/*
 * Plays the tutorials from their opening explanation to the scene they lead to, and checks
 * narration, guide and comments on the way. The fixture starts a lesson and closes the explanation
 * that covers it, so each test begins with a free board. The tests then solve it, step through the
 * narration or tap cells, and compare the voices and effects heard since the last such check.
 */
#include "data/PlayTalk.h"
#include "tests/play/GameTest.h"

namespace orlena {
namespace {

class Tutorial : public GameTest {
protected:
    // The story's progress is set to 1 for each lesson, so a value found later is what the lesson
    // itself has written.
    void startTutorial(int number, bool fromStory) {
        startOn([=] { return Game::tutorialScene(true, number, fromStory); },
                {.settings = {{"progressNo", 1}}});
        closeExplanation();
    }

    // Also serves when the tips button has brought the explanation back, so it must not assume a
    // fresh start. The pauses let the overlay settle before the tap and go away after it.
    void closeExplanation() {
        waitForOverlay("Explanation");
        wait(0.3);
        tapPicture("res/dialog/cancel.png");
        wait(0.5);
    }
};

TEST_F(Tutorial, EachCanBeSolvedAndLeadsOn) {
    struct Case {
        int number;
        bool fromStory;
        const char* scene;
        int progress;
    };
    // The lessons from the story set a fixed progress instead of counting up: lesson 2 goes from 1
    // straight to 9. The other two leave it at 1.
    for (const Case& lesson : {Case{1, true, "Novel", 2},
                               {2, true, "Novel", 9},
                               {3, true, "Game", 15},
                               {4, false, "Home", 1},
                               {5, false, "Home", 1}}) {
        startTutorial(lesson.number, lesson.fromStory);
        shot(fmt::format("tutorial-{}", lesson.number));
        EXPECT_EQ(hasPicture("res/game/home.png"), !lesson.fromStory);
        solveBoard();
        wait(1.2);
        shot(fmt::format("tutorial-{}-clear", lesson.number));
        EXPECT_EQ(voices().back(), lesson.number == 1 ? 207 : 215);

        // Nothing is tapped after the solve, so the lesson has to move on by itself. The scene is
        // read while the change still runs and must already be the new one.
        waitUntil([] { return screen().changing; });
        EXPECT_EQ(scene(), lesson.scene);
        EXPECT_EQ(setting("progressNo").asInt(), lesson.progress);
        EXPECT_EQ(setting("coin").asInt(), 0);
    }
}

TEST_F(Tutorial, TheNarrationStepsWithTapsAndExplanationsAndGoesRound) {
    startTutorial(2, false);
    const auto lines = loadTutorialLines(files(), 2);
    for (const TutorialLine& line : lines) {
        EXPECT_TRUE(hasText(line.text));
        EXPECT_THAT(voices(), ElementsAre(line.voice));
        tapPicture("res/game/talk2.png");
    }
    EXPECT_TRUE(hasText(lines[0].text));
    tapPicture("res/game/tips.png");
    closeExplanation();
    EXPECT_TRUE(hasText(lines[1].text));

    answer("res/game/home.png", "はい");
    waitForScene("Home");
}

TEST_F(Tutorial, TheGuideKeepsHisPlaceButLeavesTheCellsUnderHimToTheBoard) {
    // The tile's bounds are the board view's own; toParent() brings them into the coordinates in
    // which the guide's box and the taps are given.
    const auto cellBox = [](GridPos pos) {
        const BoardView& view = layer<PuzzleLayer>()->boardView();
        return view.toParent().bounds(view.tile(pos).bounds());
    };
    const auto onOpenCell = [&](Vec2 point) {
        return std::ranges::any_of(
            wholeGrid, [&](GridPos pos) { return board()[pos].isOpen() && cellBox(pos).contains(point); });
    };
    for (const int number : {1, 2, 4, 5}) {
        startTutorial(number, false);
        // He is transparent, so only the whole screen lists him.
        const std::vector<ScreenNode> nodes = screen().nodes;
        const auto guide = std::ranges::find(nodes, "res/chara/3s.png", &ScreenNode::name);
        ASSERT_NE(guide, nodes.end());
        // A node's place is its centre, so half the size is taken off for the corner: a centre of
        // (320, 593.5) and a size of 130 by 160 give (255, 513.5).
        const Rect guideBox{guide->at - guide->size.centre(), guide->size};
        EXPECT_EQ(guideBox, (Rect{{255, 513.5}, {130, 160}}));

        // Beside the cells he still answers.
        Vec2 aside = guideBox.centre();
        while (onOpenCell(aside)) aside.y += 4;
        ASSERT_TRUE(guideBox.contains(aside)) << "tutorial " << number;
        // Drops the effects heard so far, so that the check below sees those of this tap alone.
        effects();
        tap(aside);
        EXPECT_THAT(effects(), ElementsAre(static_cast<int>(SeCue::ORGEL1)));

        int reached = 0;
        for (const GridPos pos : wholeGrid) {
            // The middle of the overlap lies both in the cell and under the guide, so a tap there
            // shows which of the two takes it.
            const Rect edge = cellBox(pos).intersection(guideBox);
            if (!board()[pos].isOpen() || edge.empty()) continue;
            tap(edge.centre());
            wait(0.3);
            EXPECT_NE(board()[pos].selectNo, 0) << "tutorial " << number << ", cell " << pos.x << pos.y;
            ++reached;
        }
        // Without this the loop would also pass if the guide covered no open cell at all.
        EXPECT_GT(reached, 0) << "tutorial " << number;
        shot(fmt::format("tutorial-{}-guide", number));
    }
}

TEST_F(Tutorial, TheTeacherCommentsOnEveryMove) {
    startTutorial(3, true);
    const GridPos pos = board().hintsLeft().front();
    place(pos, 1);
    EXPECT_THAT(voices().back(), testing::AnyOf(202, 204));
    // The number is still chosen, so the second tap on the cell is another move, with its own pair
    // of comments.
    tapCell(pos);
    EXPECT_THAT(voices().back(), testing::AnyOf(203, 205));
}

}  // namespace
}  // namespace orlena
