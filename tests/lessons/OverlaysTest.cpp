/*
 * Opens one overlay at a time on a blank scene and checks what it shows and what it sets off.
 * Callbacks made with note() leave their name among the events that takeEvents() returns, so a
 * callback that runs twice or too early can be seen. For the stage list, the maker of the play
 * scene is replaced by one that records the stage in started, so a start can be checked without
 * building a real board.
 */
#include "data/ExtraLimitsTable.h"
#include "data/StageTable.h"
#include "framework/SceneFlow.h"
#include "hub/ExtraStageTips.h"
#include "platform/base/Log.h"
#include "play/Pause.h"
#include "play/StageList.h"
#include "tests/framework/BlankScreenTest.h"

namespace orlena {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PauseOverlay : public BlankScreenTest {};

TEST_F(PauseOverlay, ResumesOnceWhenItHasFadedAndLetsNoTouchThrough) {
    startBlank();
    blank().add(Pause::create(note("resumed")), {.z = 50});
    wait(3);
    shot("pause");
    drag({100, 300}, {500, 300});
    // The overlay is still fading here. The tap that follows lands on it in that state and must
    // not bring about a second "resumed", which is why the last check comes a full second after
    // the overlay has gone.
    wait(0.4);
    tap(320, 500);
    EXPECT_THAT(takeEvents(), IsEmpty());
    wait(0.25);
    EXPECT_THAT(overlays(), IsEmpty());
    wait(1);
    EXPECT_THAT(takeEvents(), ElementsAre("resumed"));
}

class LimitsCard : public BlankScreenTest {};

TEST_F(LimitsCard, ShowsTheLimitsOfItsOwnKind) {
    startBlank();
    open(ExtraStageTips::create(7, 1, 1)).setOk(note("ok"));
    shot("limits");
    // The expected numbers are read from the same table that the card uses, so the test checks
    // which value stands in which place and survives a change of the limits.
    const auto [waves, time, moves] = loadExtraLimits(files(), {7, 1, 1}).value();
    using std::to_string;
    EXPECT_THAT(texts(),
                ElementsAre("dirov 7x7 難関 特殊", to_string(time.first) + "s", to_string(time.decrease),
                            to_string(time.lowest) + "s", to_string(moves.first), to_string(moves.decrease),
                            to_string(moves.lowest), to_string(waves) + " WAVE毎に減少", "OK"));
    tapText("OK");
    wait(0.5);
    EXPECT_THAT(takeEvents(), ElementsAre("ok"));

    // A kind that has no limits to play by shows none.
    open(ExtraStageTips::create(9, 0, 0));
    shot("limits-none");
    EXPECT_THAT(texts(), ElementsAre("dirov 9x9", ExtraStageTips::noChallenge));
    // The lookup for {9, 0, 0} is recorded as missing, with its three numbers run together as 900.
    // This miss is expected, so it is cleared afterwards.
    EXPECT_THAT(platform::missingAssets(), ElementsAre("limits extra 900"));
    platform::forgetMissing();
}

/// Stage 2-7 is being played. Stages 1 to 3 were cleared under the model answer, cleared, and skipped.
class StageListOverlay : public BlankScreenTest {
protected:
    void SetUp() override {
        startBlank({.files = {{"save/2.plist",
                               {Dictionary{{"no", 1}, {"clear", 5}, {"select", 3}},
                                Dictionary{{"no", 2}, {"clear", 2}, {"select", 11}},
                                Dictionary{{"no", 3}, {"clear", 1}}}}}});
        bridge().select({.world = 2, .stage = 7, .lv = 1, .map = 1});
        flow::Makers makers;
        makers.play = [this] {
            // The stage is noted when the scene is made, so it is the one the list has put into
            // the shared data by then, not the one the test tapped.
            started.push_back(bridge().stage);
            return sceneOf(make<BlankScreen>());
        };
        flow::setMakers(makers);
    }

    static BridgeData& bridge() { return *BridgeData::sharedData(); }
    /// Where a stage's button is while the grid shows its top.
    static Vec2 buttonOf(int stage) { return {64 + 128 * ((stage - 1) % 5), 570 - 110 * ((stage - 1) / 5)}; }
    // A picture belongs to a stage if it lies within one unit of the button's place. This holds
    // only while the grid is unscrolled, as buttonOf() assumes.
    static bool buttonShows(int stage, std::string_view picture) {
        return std::ranges::any_of(findAll(ScreenNode::Kind::picture, picture), [&](const auto& node) {
            return (node.at - buttonOf(stage)).length() < 1;
        });
    }

    std::vector<int> started;
};

TEST_F(StageListOverlay, MarksWhatIsFinishedAndPreviewsWithoutChangingTheStage) {
    open(StageList::create());
    wait(0.5);
    shot("list");
    // The four states in turn: cleared under the model answer has picture 12 and a lit tile,
    // merely cleared has 12 alone, skipped has 13, and a stage without an entry in the save has
    // 11.
    EXPECT_TRUE(buttonShows(1, "res/game/target/12.png") && buttonShows(1, "res/tile/1/a_on.png"));
    EXPECT_TRUE(buttonShows(2, "res/game/target/12.png") && !buttonShows(2, "res/tile/1/a_on.png"));
    EXPECT_TRUE(buttonShows(3, "res/game/target/13.png"));
    EXPECT_TRUE(buttonShows(4, "res/game/target/11.png"));
    EXPECT_TRUE(hasText("2-7"));

    tap(buttonOf(1));
    tap(buttonOf(2));
    EXPECT_TRUE(hasText("2-2"));
    EXPECT_FALSE(hasText("2-1") || hasText("2-7"));
    // 11 is the "select" value saved for stage 2, shown against the length of that stage's model
    // answer.
    EXPECT_TRUE(hasText(fmt::format("11 / {}", loadStage(files(), {2, 2, 1, 1}).answerCount())));

    // A list that is closing starts nothing.
    tapPicture("res/library/back.png");
    // Stage 2 is already selected, so on an open list this would be the second tap that starts it.
    tap(buttonOf(2));
    wait(0.5);
    EXPECT_THAT(overlays(), IsEmpty());
    EXPECT_THAT(started, IsEmpty());
    EXPECT_EQ(bridge().stage, 7);
}

TEST_F(StageListOverlay, StartsTheCurrentStageAtOnceAndAnyOtherAtItsSecondTap) {
    open(StageList::create());
    // Stage 7 is selected from the outset because it is the one being played, so a single tap is
    // enough. The taps on stage 8 would start it if the list still listened.
    tap(buttonOf(7));
    for (int i = 0; i < 2; ++i) tap(buttonOf(8));  // too late
    wait(1.5);
    EXPECT_THAT(started, ElementsAre(7));
    EXPECT_EQ(bridge().stage, 7);

    open(StageList::create());
    // The drag covers 440 units, from y = 130 to y = 570, or four rows. The grid has less to
    // scroll than that, and the wait lets it settle at its end.
    drag(buttonOf(23), buttonOf(3));
    wait(2);
    // Unscrolled, stage 30 is at (576, 20). At the end of the list the grid stands one row of 110
    // higher, which puts the button at (576, 130).
    const Vec2 last = buttonOf(30) + Vec2{0, 110};
    tap(last);
    wait(0.7);
    shot("list-end");
    EXPECT_THAT(started, ElementsAre(7));
    tap(last);
    EXPECT_THAT(started, ElementsAre(7, 30));
}

TEST_F(StageListOverlay, StartsNoStageThatCannotBePlayed) {
    // Stage 7, the current one, has no seal, and stage 2 is of another level than its chapter.
    replaceTable("stage/2.plist", chapterRows(2, [](Dictionary& row) {
                     const int no = row.at("No").asInt();
                     if (no == 2) row["lv"] = 2;
                     if (no == 7) row["target"] = "";
                 }));
    open(StageList::create());
    wait(0.5);
    shot("list-unplayable");
    EXPECT_TRUE(hasText("2-7") && hasText("このステージは\n遊べません"));
    EXPECT_FALSE(hasTextContaining(" / "));
    tap(buttonOf(7));
    // The first tap only selects the stage and shows the message; the next tap would start a
    // playable one.
    tap(buttonOf(2));
    EXPECT_TRUE(hasText("2-2") && hasText("このステージは\n遊べません"));
    tap(buttonOf(2));
    wait(1.5);
    EXPECT_THAT(started, IsEmpty());
    // After the refusals a playable stage still starts at its second tap, so the list has not been
    // left locked.
    tap(buttonOf(3));
    tap(buttonOf(3));
    EXPECT_THAT(started, ElementsAre(3));
}

TEST_F(StageListOverlay, ListsThePatternsInTraining) {
    bridge().gameMode = GameMode::TRAINING;
    bridge().extraSize = 5;
    open(StageList::create());
    wait(0.5);
    shot("list-training");
    EXPECT_TRUE(buttonShows(1, "res/game/target/11.png")) << "the chapter's progress does not count here";
    EXPECT_FALSE(hasText(" / 0"));
}

TEST_F(StageListOverlay, StartsNoPatternThatCannotBePlayedInTraining) {
    bridge().gameMode = GameMode::TRAINING;
    bridge().extraSize = 5;
    // Pattern 1 is the one previewed on opening. It stays playable, so no message may show until
    // another is tapped.
    bridge().stage = 1;
    // Pattern 1 is copied whole from the existing table. The other two reuse its board, so only
    // their seal or answer can be the reason for a refusal.
    const BoardStrings first = StageTable::ofExtra(files(), 5).find(1);
    const auto row = [&](int no, std::string target, std::string answer) {
        return Dictionary{
            {"sts", 1}, {"No", no}, {"stage", first.stage}, {"target", target}, {"answer", answer}};
    };
    // Pattern 2 has no seal, and the only seal of pattern 3 has nothing beside it on a square of 5, so asks
    // for nothing.
    replaceTable("stage/extra/5.plist",
                 {row(1, first.target, first.answer), row(2, "", first.answer), row(3, "00", "66")});
    open(StageList::create());
    wait(0.5);
    EXPECT_FALSE(hasText("このステージは\n遊べません"));
    for (const int pattern : {2, 3}) {
        SCOPED_TRACE(pattern);
        tap(buttonOf(pattern));
        shot(fmt::format("list-training-unplayable-{}", pattern));
        EXPECT_TRUE(hasText("このステージは\n遊べません"));
        tap(buttonOf(pattern));
        wait(1.5);
        // started is not emptied between the passes, so a start that pattern 2 set off late would
        // still be noticed in the pass for pattern 3.
        EXPECT_THAT(started, IsEmpty());
    }
    tap(buttonOf(1));
    EXPECT_FALSE(hasText("このステージは\n遊べません"));
    tap(buttonOf(1));
    wait(1.5);
    EXPECT_THAT(started, ElementsAre(1));
}

}  // namespace
}  // namespace orlena
