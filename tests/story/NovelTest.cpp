/*
 * Plays short scripts made on the spot, and some real ones, and checks what the reader sees, hears
 * and can touch. Tests step through with tapStage or readTo, then look at figures, texts, sounds
 * or screenshots. Timing matters: many checks come right after a step, while figures still slide,
 * and others only after the settle time. Tests that provoke a missing asset empty that record with
 * forgetMissing before they go on.
 */
#include "platform/base/Log.h"
#include "platform/storage/FileIo.h"
#include "tests/story/StoryTest.h"

namespace orlena {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tint of a figure that is not speaking; the speaker is plain white.
constexpr Color shade{96, 96, 96};

// Builds a line for a character at height 250 and scale 0.6. The x also serves as the text, so
// lines with different x can be told apart on screen.
Dictionary spoken(int chara, int x, Dictionary more = {}) {
    // Merging keeps the keys that are already there, so the caller's values win over these.
    more.merge(Dictionary{{"name", "name"},
                          {"str", std::to_string(x)},
                          {"chara", chara},
                          {"x", x},
                          {"y", 250},
                          {"scale", 0.6}});
    return more;
}

class StoryPlayer : public StoryTest {};

/// Whether the two show the same above the text box, give or take a little noise.
bool sameScenery(const Image& before, const Image& after) {
    int differing = 0;
    int counted = 0;
    for (int y = before.height / 20; y < before.height / 2; ++y) {
        for (int x = 0; x < before.width; ++x, ++counted) {
            const Color a = before.colorAt(x, y);
            const Color b = after.colorAt(x, y);
            // A pixel differs when its worst channel is off by more than 8, which lets small noise
            // pass.
            differing += std::max({std::abs(a.red - b.red), std::abs(a.green - b.green),
                                   std::abs(a.blue - b.blue)}) > 8
                             ? 1
                             : 0;
        }
    }
    // Fewer than one pixel in a hundred may differ: of 200000, at most 1999.
    return differing * 100 < counted;
}

TEST_F(StoryPlayer, KeepsItsBackgroundInSightWhenTheNextCannotBeShown) {
    const std::string ruins = readFile(std::filesystem::path(ORLENA_ASSET_DIR) / "res/bg/ruins.jpg").value();
    struct Case {
        const char* what;
        std::string bytes;
        /// Known as soon as the story is built, without its pixels.
        std::vector<std::string> missingAtOnce;
        /// Empty when the background changes.
        std::vector<std::string> missing;
    };
    const std::vector<std::string> ruinsMissing{"picture res/bg/ruins.jpg"};
    const Case cases[] = {
        {"whole", ruins, {}, {}},
        {"without its header", "\xff\xd8 not a picture", ruinsMissing, ruinsMissing},
        {"cut short", ruins.substr(0, ruins.size() / 2), {}, ruinsMissing},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        openWith(3, {{{"str", "a"}, {"bg", "house"}}, {{"str", "b"}, {"bg", "ruins"}}},
                 {{"res/bg/ruins.jpg", test.bytes}});
        wait(settle);
        const Image before = driver().screenshot();
        tapStage();
        wait(settle);
        // Must come before the screenshots. The picture cut short still has its header, so it is
        // not on the list yet; by the second check it has to be.
        EXPECT_EQ(missingAssets(), test.missingAtOnce) << "the line waited for the pixels of its background";
        shot(fmt::format("story-ruins-{}", test.what));
        EXPECT_TRUE(hasText("b"));
        // The scenery stays the same exactly when the new background is missing.
        EXPECT_EQ(sameScenery(before, driver().screenshot()), !test.missing.empty());
        EXPECT_EQ(missingAssets(), test.missing);
        forgetMissing();
    }
}

TEST_F(StoryPlayer, TakesATouchOnlyOnceTheLineIsReady) {
    fadeInto(2, true);
    wait(1);
    // A tap during the fade must not count, nor the next one, made as soon as the story is there.
    tapStage();
    waitForScene("Novel");
    tapStage();
    EXPECT_TRUE(hasText(script.line(1).text)) << "the speaker is still sliding in";
    EXPECT_FALSE(hasPicture("res/novel/back.png"));

    wait(0.2);
    // A drag turns the page just as a tap does.
    drag({100, 600}, {500, 600});
    EXPECT_TRUE(hasText(script.line(2).text));
}

TEST_F(StoryPlayer, LightsTheSpeakerAndDimsTheOthers) {
    openWith(3, {spoken(1, 150, {{"flip", 1}}),
                 spoken(2, 450, {{"move", "a_2_1_0_0_1_0,a_3_1_0_0_1_0"}}),
                 {{"str", "narration"}},
                 spoken(2, 451, {{"move", "a_1_1_9_9_1_1,a_1_1_300_200_0.4_0"}}),
                 spoken(6, 1),
                 spoken(1, 160, {{"face", 4}})});
    // Figures start out of sight, the first to the left and the second to the right, and slide in
    // from there.
    EXPECT_LT(actor(1)->position().x, -200);
    readTo(2);
    EXPECT_GT(actor(2)->position().x, 800);
    readTo(3);
    wait(settle);
    // A figure that falls silent moves aside by 20 and shrinks by 0.05: x 150 becomes 130, and 0.6
    // becomes 0.55. The narration leaves the last speaker lit and in place.
    expectAt(*actor(1), {130, 250}, 0.55);
    expectAt(*actor(2), {450, 250}, 0.6);
    EXPECT_EQ(actor(1)->color(), shade);
    // The second line's moves change nothing: one names the speaker itself, the other a character
    // who is not on stage, and no figure is made for it.
    EXPECT_EQ(actor(3), nullptr);

    readTo(5);
    wait(settle);
    // Of two moves for one character the last wins. Its position is taken as given, but the silent
    // figure is still 0.05 smaller than the 0.4 asked for.
    expectAt(*actor(1), {300, 200}, 0.35);
    EXPECT_FALSE(actor(1)->flipped());
    EXPECT_EQ(actor(2)->color(), color::white) << "there is no character 6 to take the light";

    const int frameBefore = actor(1)->frame();
    tapStage();
    EXPECT_EQ(actor(1)->animation(), "1/4");
    // A new face changes the animation but carries on from about the same frame instead of
    // starting over.
    EXPECT_NEAR(actor(1)->frame(), frameBefore, 3);
    wait(settle);
    expectAt(*actor(1), {160, 250}, 0.6);
    expectAt(*actor(2), {471, 250}, 0.55);
    EXPECT_EQ(actor(1)->color(), color::white);
}

TEST_F(StoryPlayer, ZedozLacksHisBeardInTheSecondStoryOnly) {
    for (const int story : {2, 3}) {
        openWith(story, {spoken(3, 300)});
        EXPECT_FALSE(actor(3)->partVisible("horn"));
        // The second story shows beard3 where the other shows beard1.
        EXPECT_EQ(actor(3)->partVisible("beard1"), story != 2);
        EXPECT_EQ(actor(3)->partVisible("beard3"), story == 2);
    }
}

TEST_F(StoryPlayer, PlaysEachLinesSoundsAndKeepsTheBackgroundWhenOneIsMissing) {
    openWith(3, {{{"str", "a"}, {"bg", "dusk"}, {"bgm", "hub"}},
                 {{"str", "b"}, {"name", "name"}, {"bgm", "hub"}},
                 {{"str", "c"}, {"name", "name"}, {"voice_no", "story2_1"}, {"bg", "moon"}}});
    EXPECT_THAT(cues(1), ElementsAre(static_cast<int>(SeCue::PAGE1)));
    tapStage();
    // Both lines ask for the same music, yet the list has one start and one piece is playing.
    EXPECT_THAT(heard(SoundSlot::BGM), ElementsAre("hub"));
    EXPECT_EQ(musicCount(), 1);
    tapStage();
    EXPECT_THAT(heard(SoundSlot::VOICE), ElementsAre("story2_1"));
    // The line asked for a picture that does not exist, so the one before stays.
    EXPECT_TRUE(hasPicture("res/bg/dusk.jpg"));
    EXPECT_THAT(missingAssets(), ElementsAre("picture res/bg/moon.jpg"));
    forgetMissing();
}

TEST_F(StoryPlayer, AStoryWithoutAScriptEndsOnTheFirstTouch) {
    open(13);
    forgetMissing();
    EXPECT_THAT(texts(), IsEmpty());
    tapStage();
    EXPECT_TRUE(flow::changing());
}

TEST_F(StoryPlayer, TheBacklogListsWhatWasReadAndKeepsTouchesFromTheStory) {
    open(1);
    readTo(14);
    wait(settle);
    const auto timesShown = [](std::string_view text) {
        return std::ranges::count(screen().nodes, text, &ScreenNode::name);
    };
    tapPicture("res/novel/log.png");
    wait(settle);
    shot("backlog");
    // Once in the text box and once in the backlog; the line not yet read is in neither.
    EXPECT_EQ(timesShown(script.line(14).text), 2);
    EXPECT_EQ(timesShown(script.line(15).text), 0);
    EXPECT_EQ(timesShown("【しゃべる石】"), 1);
    EXPECT_EQ(timesShown("【】"), 0);
    // The title card between them has no text, and so no row.
    EXPECT_NEAR(findText(script.line(3).text).at.y - findText(script.line(5).text).at.y, 140, 0.1);

    // Neither this tap nor the one on the skip button may reach the story beneath. The drag
    // scrolls the list until its first line is out of sight.
    tap(320, 100);
    tapPicture("res/novel/skip.png");
    drag({320, 250}, {320, 900}, 5);
    wait(3);
    shot("backlog-end");
    EXPECT_FALSE(hasText(script.line(1).text));
    tapPicture("res/novel/cancel.png");
    wait(settle);
    EXPECT_THAT(overlays(), IsEmpty());
    EXPECT_TRUE(hasText(script.line(14).text));
    // Reads on by a single line, which shows that the story had not moved behind the backlog.
    readTo(15);
}

TEST_F(StoryPlayer, TheStaffListShowsItsRows) {
    open(10);
    // Called directly, so the list does not depend on how far the story was read.
    layer<Novel>()->createList();
    wait(settle);
    shot("staff");
    EXPECT_TRUE(hasText("Stage Design\nOrlena maintainers"));
    EXPECT_TRUE(hasTextContaining("SDL"));
}

}  // namespace
}  // namespace orlena
