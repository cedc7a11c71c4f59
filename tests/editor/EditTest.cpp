/*
 * Drives the editor scene by taps on its texts, pictures and cells, and checks the board, the
 * overlays and the saved files. `startEditor` opens the scene in a chosen game mode; a test then
 * presses a tool by its Japanese label, which decides what later taps on cells do. An export goes
 * to `export.plist`, and one test puts that entry into a chapter's table and solves it in the play
 * scene.
 */
#include "editor/Edit.h"

#include "framework/SceneFlow.h"
#include "tests/play/GameTest.h"

namespace orlena {
namespace {

class Editor : public GameTest {
protected:
    void startEditor(GameMode mode = GameMode::NORMAL, Launch launch = {}) {
        startOn(
            [mode] {
                shared().gameMode = mode;
                return Edit::scene();
            },
            std::move(launch));
    }

    void press(std::string_view text) {
        tapText(text);
        wait(0.4);
    }
    void closePanel() {
        tapPicture("res/dialog/cancel.png");
        wait(0.4);
    }
};

TEST_F(Editor, OpensFromTheCommandLineWithTheDeveloperSwitchAndLeavesForTheHub) {
    start({.sceneName = "editor"});
    tapCell({0, 0});
    EXPECT_THAT(board().targets(), IsEmpty()) << "the banner has not passed";
    EXPECT_TRUE(shared().developerSwitch);

    waitForBoard();
    // The first answer, no, must leave the editor running, or the second could not be given.
    answer("res/extra/finish.png", "いいえ");
    answer("res/extra/finish.png", "はい");
    waitForScene("Home");
    EXPECT_EQ(musicCount(), 0);
}

TEST_F(Editor, LaysOutAStageThatThePlaySceneClearsWithItsOwnAnswer) {
    startEditor();
    // The second tap on the same cell takes the seal off again, with effect 17 in place of 13, so
    // two seals stay.
    for (const GridPos pos : {GridPos{1, 1}, {3, 1}, {5, 5}, {5, 5}}) tapCell(pos);
    EXPECT_THAT(effects(), ElementsAre(13, 13, 13, 17));

    press("特殊マス");
    tapCell({0, 0});
    for (int x = 1; const char* kind : {"1 + □", "1 - □", "1 × □", "1 ÷ □"}) {
        press(kind);
        tapCell({x++, 0});
    }
    shot("editor-special");
    closePanel();

    press("試しに置く");
    for (int x = 0; x < 5; ++x) place({x, 0}, 3);
    press("合わせる");
    EXPECT_THAT(voices(), Contains(55)) << "only the targets that a board came with are watched";
    // With a 3 on each cell of the top row, the three neighbours above the seal count 1, 1 + 3 = 4
    // and 1 - 3 = -2, so the target becomes 3.
    EXPECT_EQ(board()[GridPos(1, 1)].targetNum, 1 + 4 - 2);
    EXPECT_THAT(overlays(), IsEmpty());
    EXPECT_TRUE(layer<Edit>()->active()) << "a solution does not end a test play";
    shot("editor-test-play");
    press("書き出す");

    const Dictionary entry = savedFile("export.plist").asArray().at(0).asDictionary();
    EXPECT_EQ(entry, (Dictionary{{"sts", 1},
                                 {"No", 1},
                                 {"stage", "aaaaaa9aaaaaa9aaaaaa9aaaaaa9aaaaaa9aaaaaa99999999"},
                                 {"special", "00f00101p00102m00103k00104w001"},
                                 {"target", "1100313002"},
                                 {"answer", "003013023033043"},
                                 {"lv", 3}}));

    // What was placed in the editor is the model answer of the stage, and nothing is placed yet.
    Board laidOut = board();
    for (const GridPos pos : wholeGrid) laidOut[pos].answerNum = laidOut[pos].selectNo;
    // Only after the copy, since this empties the cells that it reads.
    laidOut.clearNumbers();

    // Chapter 5 is one of level 3, and the export goes into its table as it is.
    startStage(5, 1, {.prepare = [&] { replaceTable("stage/5.plist", {entry}); }});
    EXPECT_EQ(board(), laidOut);
    shot("editor-export-as-stage");
    solveBoard();
    const Value record = lastRecord(5);
    EXPECT_THAT((std::array{record["no"], record["lv"], record["clear"], record["select"], record["answer"]}),
                ElementsAre(1, 3, 3, 5, "003013023033043"));
}

TEST_F(Editor, ExportsNoBoardWithoutASealAndSaysWhy) {
    startEditor();
    press("試しに置く");
    place({0, 0}, 2);
    press("書き出す");
    waitForOverlay("Modal");
    shot("editor-export-refused");
    EXPECT_TRUE(hasText(Kavel::createModalString("edit", 3).second));
    EXPECT_FALSE(layer<Edit>()->active());
    EXPECT_TRUE(savedFile("export.plist").isNull());

    tapText("OK");
    wait(0.4);
    EXPECT_THAT(overlays(), IsEmpty());
    EXPECT_TRUE(layer<Edit>()->active());
    press("封印");
    // A new seal asks for 1, and the 2 beside it does not meet that, so this board can be
    // exported.
    tapCell({1, 1});
    press("書き出す");
    EXPECT_THAT(overlays(), IsEmpty());
    EXPECT_EQ(savedFile("export.plist").asArray().at(0)["target"], Value("11001"));
}

TEST_F(Editor, ExportsNoBoardWhoseSealsHaveAlreadyWhatTheyAskFor) {
    startEditor();
    press("封印");
    tapCell({3, 3});
    // Nothing is placed, so this sets the target to 0 and the board is solved as it stands.
    press("合わせる");
    press("書き出す");
    waitForOverlay("Modal");
    EXPECT_TRUE(hasText(Kavel::createModalString("edit", 3).second));
    EXPECT_TRUE(savedFile("export.plist").isNull());
}

TEST_F(Editor, TheKeypadGivesATargetTheTypedNumberOrSeven) {
    startEditor();
    tapCell({2, 2});
    press("封印の数");
    // Whole numbers from -99 to 999 are taken. Whatever is empty, malformed, outside that range or
    // too long for an int gives 7.
    const std::pair<std::string_view, int> cases[] = {
        {"", 7},     {"12", 12}, {"-99", -99},       {"999", 999}, {"-100", 7},
        {"1000", 7}, {"1-2", 7}, {"99999999999", 7}, {"-", 7},     {"0", 0}};
    const auto keys = screen().nodes;
    const auto key = [&](std::string_view text) {
        tap(std::ranges::find(keys.rbegin(), keys.rend(), text, &ScreenNode::name)->at);
    };
    for (const auto& [typed, expected] : cases) {
        key("clear");
        for (const char character : typed) key({&character, 1});
        key("enter");
        // With this tool a tap changes the target of a seal and does not remove it; on a cell
        // without one, as at the end, it adds none.
        tapCell({2, 2});
        EXPECT_EQ(board()[GridPos(2, 2)].targetNum, expected) << typed;
        if (typed.size() > 10) shot("editor-keypad");
    }
    tapCell({3, 3});
    EXPECT_EQ(board().targets().size(), 1U);
}

TEST_F(Editor, ATestPlayEndsOnceAndLeavesThePlayersBestAnswerAlone) {
    const Dictionary best{
        {"no", 1}, {"lv", 1}, {"map", 1}, {"clear", 2}, {"select", 2}, {"answer", "001111"}, {"play", 1}};
    startEditor(GameMode::NORMAL, {.files = {{"save/1.plist", {best}}}});
    press("試しに置く");
    place({0, 0}, 2);
    pressEraser(3);
    // The second press must not end the play again: the picture and the count of plays below allow
    // for one clear only.
    pressEraser(3);
    wait(2);
    shot("editor-result");
    EXPECT_EQ(setting("coin").asInt(), 2);
    EXPECT_EQ(countPictures("res/game/clear/0.png"), 1U);
    const Value record = lastRecord(1);
    // The grade rises from 2 to 3 and the plays from 1 to 2, but the answer stays the player's
    // own, not the 2 placed in the test.
    EXPECT_THAT((std::array{record["clear"], record["play"], record["select"], record["answer"]}),
                ElementsAre(3, 2, 2, "001111"));

    // Going on only raises the stage number; a retry opens the editor anew, back on stage 1.
    tapPicture("res/game/next.png");
    EXPECT_EQ(shared().stage, 2);
    EXPECT_FALSE(screen().changing);
    tapPicture("res/game/retry.png");
    waitForBoard();
    EXPECT_EQ(scene(), "Edit");
    EXPECT_EQ(shared().stage, 1);
}

TEST_F(Editor, TheResultsListLeadsToTheChaptersRealStages) {
    startEditor();
    pressEraser(3);
    tapPicture("res/game/list.png");
    wait(0.4);
    shot("editor-list");
    press("2");
    press("2");
    waitForBoard();
    EXPECT_EQ(scene(), "Game");
    EXPECT_FALSE(board().isSolved()) << "an empty board would be recorded as a clear at the first touch";
}

TEST_F(Editor, TrainingBringsAnExtraPatternWithTargetsOfZeroAndSavesNothing) {
    startEditor(GameMode::TRAINING);
    ASSERT_THAT(board().targets(), Not(IsEmpty()));
    // With nothing placed, targets of zero are already met.
    EXPECT_TRUE(board().isSolved());
    shot("editor-training");

    const ScreenNode next = findPicture("res/game/next.png");
    EXPECT_EQ(next.at, frame::at(0.85, 0.91));
    // Positions are the middles of nodes, so two are apart when the gap on either axis is at least
    // half the sum of their sizes: widths of 60 and 40 need 50.
    const auto apart = [](const ScreenNode& one, const ScreenNode& other) {
        const Vec2 gap = one.at - other.at;
        return std::abs(gap.x) * 2 >= one.size.width + other.size.width ||
               std::abs(gap.y) * 2 >= one.size.height + other.size.height;
    };
    for (const auto tab : {"res/extra/reset.png", "res/extra/pause.png"})
        EXPECT_TRUE(apart(next, findPicture(tab))) << tab;

    tapPicture("res/game/next.png");
    waitForBoard();
    EXPECT_EQ(shared().waves, 2);
    // Beside a seal, so that the board is no longer solved as it stands; the export would clear at once.
    const Board drawn = board();
    const std::vector<GridPos> around = neighbours(drawn.targets().front());
    place(*std::ranges::find_if(around, [&drawn](GridPos pos) { return drawn[pos].isOpen(); }), 1);
    press("書き出す");
    EXPECT_EQ(savedFile("export.plist").asArray().at(0)["No"].asInt(), 1) << "every editor starts on stage 1";
    pressEraser(3);
    wait(2);
    EXPECT_EQ(shared().coin, 3);
    // The coins of a training clear are counted in memory alone; neither they nor a record reach
    // the disk.
    EXPECT_TRUE(setting("coin").isNull() && lastRecord(1).isNull());
    EXPECT_FALSE(hasPicture("res/game/list.png"));
}

TEST_F(Editor, ExtraHasAClockButNoBoard) {
    startEditor(GameMode::EXTRA);
    tap(frame::centre);
    // With no board to act on, these must neither write a file nor end the run.
    pressEraser(3);
    press("書き出す");
    press("合わせる");
    EXPECT_TRUE(savedFile("export.plist").isNull());

    tap(448, 960);
    waitForOverlay("Modal");
    // These 600 seconds would outlast the clock, as the same wait below shows, so the run survives
    // only because the clock stands still behind the question.
    wait(600);
    press("いいえ");
    EXPECT_TRUE(layer<Edit>()->active()) << "the clock stood still meanwhile";
    wait(600);
    EXPECT_TRUE(hasText("0.0"));
    EXPECT_FALSE(layer<Edit>()->active());
    shot("editor-extra");
}

TEST_F(Editor, AsksForItsRankAndRecordsARunWithIt) {
    start();
    wait(1);
    flow::toEditor(0.1);
    waitForBoard();
    const auto editor = layer<Edit>();
    shared().score = 1200;
    editor->getRankNumber(true);
    wait(0.1);
    EXPECT_TRUE(hasText("今回1位"));
    shot("editor-rank");

    editor->extraSave();
    EXPECT_EQ(savedFile("save/300.plist").asArray().at(0)["ranking"], Value("1"));
    // Passing is stored as a skip, with grade 1.
    editor->passSave();
    EXPECT_EQ(lastRecord(1)["clear"].asInt(), 1);
}

}  // namespace
}  // namespace orlena
