/*
 * Checks where a story leaves the player when it is read to its end, skipped or left by the back
 * button. A table gives each story's stored progress and the scene that follows. The tests of the
 * ending run once for each row, as a first reading and as a replay; a replay must return to the
 * hub with the progress untouched. The skip test looks up the same table.
 */
#include "tests/story/StoryTest.h"

namespace orlena {
namespace {

struct Ending {
    int story;
    int progress;
    std::string scene;
    /// For a play scene. A tutorial has a level and a map, but no world or stage.
    StageSelection selection{};
};

// GoogleTest calls this to name the parameter in its messages.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << "story " << ending.story;
}

// Row n - 1 must hold story n, since the skip test indexes the table by story number. Stories 11
// and 12 expect 2, the progress that each test starts with.
const Ending endings[] = {
    {1, 1, "Game", {0, 0, 1, 1}},
    {2, 3, "Game", {1, 1, 1, 1}},
    {3, 5, "Novel"},
    {4, 6, "Home"},
    {5, 8, "Game", {0, 0, 2, 2}},
    {6, 10, "Home"},
    {7, 12, "Game", {4, 1, 2, 1}},
    {8, 14, "Game", {0, 0, 3, 3}},
    {9, 18, "Novel"},
    {10, 19, "Home"},
    {11, 2, "Home"},
    {12, 2, "Home"},
};

class StoryEnd : public StoryTest, public testing::WithParamInterface<Ending> {
protected:
    void readToTheEnd() {
        // This stops with the last line on show and not yet tapped, so no scene change may be
        // under way. The tap in finishLine then sets off the ending.
        readTo(script.length());
        EXPECT_FALSE(flow::changing());
        finishLine();
    }
};

TEST_P(StoryEnd, MovesTheGameOn) {
    const Ending& ending = GetParam();
    open(ending.story);
    readToTheEnd();
    EXPECT_EQ(setting("progressNo").asInt(), ending.progress) << "stored before the fade is over";
    waitForScene(ending.scene);
    if (ending.scene == "Game") {
        EXPECT_EQ(BridgeData::sharedData()->selection(), ending.selection);
    } else if (ending.scene == "Novel") {
        EXPECT_TRUE(hasText(StoryScript::load(files(), ending.story + 1).line(1).text));
        EXPECT_FALSE(hasPicture("res/novel/back.png"));
    }
}

TEST_P(StoryEnd, OfAReplayOnlyReturnsToTheHub) {
    open(GetParam().story, false);
    readToTheEnd();
    waitForScene("Home");
    EXPECT_EQ(setting("progressNo").asInt(), progressBefore);
}

INSTANTIATE_TEST_SUITE_P(Story, StoryEnd, testing::ValuesIn(endings),
                         [](const auto& info) { return std::to_string(info.param.story); });

class StorySkip : public StoryTest {};

TEST_F(StorySkip, SilencesTheEventUnderWay) {
    struct Case {
        int story;
        int event;
        /// Just before the step shows a line or starts music, which would then fall within the fade.
        double seconds;
    };
    std::vector<Case> cases{{1, 1, 7.8}, {6, 1, 3.8}, {6, 2, 6.4}, {6, 3, 4.6},
                            {6, 4, 0},   {7, 1, 2.8}, {7, 1, 6.4}};
    // Adds the nine stops of the tour, each skipped as soon as it is reached.
    for (int stop = 1; stop <= 9; ++stop) cases.push_back({hubTourStory, stop, 0});
    for (const auto& [story, event, seconds] : cases) {
        SCOPED_TRACE(fmt::format("story {}, event {}", story, event));
        open(story);
        readToEvent(event);
        wait(seconds);
        tapPicture("res/novel/skip.png");
        // Asking for one slot empties the list for all of them, so the loop below sees only what
        // starts after the skip.
        heard(SoundSlot::VOICE);
        wait(1);
        for (const auto& sound : driver().takeSounds()) {
            EXPECT_THAT(sound.name,
                        testing::Not(testing::AnyOf(testing::StartsWith("story"), "invitation03")));
        }
        const Ending& ending = endings[story - 1];
        waitForScene(ending.scene);
        wait(1);
        // Exactly one piece may play once the next scene has stood for a second.
        EXPECT_EQ(musicCount(), 1);
        EXPECT_EQ(setting("progressNo").asInt(), ending.progress);
    }
}

TEST_F(StorySkip, BackLeavesAReplay) {
    open(5, false);
    tapPicture("res/novel/back.png");
    waitForScene("Home");
    EXPECT_EQ(setting("progressNo").asInt(), progressBefore);
}

}  // namespace
}  // namespace orlena
