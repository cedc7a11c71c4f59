/*
 * Drives the game from launch to the title and on into the hub or the story by simulated taps,
 * then reads back the scene, overlays, sounds and saved settings. Launches that only have to get
 * beyond the title go through passTitle. A later launch in the same test that passes no settings
 * carries on with what the earlier one saved, so the order of launches matters.
 */
#include "tests/hub/HubTest.h"

namespace orlena {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HubTitle : public HubTest {
protected:
    void passTitle(const Launch& launch) {
        start(launch);
        waitForTitle();
        tap(nothingToPress);
        wait(1);
    }
};

TEST_F(HubTitle, FirstLaunchLeadsFromTheLogoThroughTheTitleIntoTheStory) {
    start();
    wait(3);
    EXPECT_TRUE(hasPicture("logo/10.png"));
    tap(nothingToPress);
    wait(3);
    tap(nothingToPress);
    EXPECT_EQ(scene(), "Home") << "taps before the invitation are ignored";

    waitForTitle();
    EXPECT_EQ(countOf("logo/0.png"), 0);
    EXPECT_THAT(cues(music), ElementsAre(0));
    EXPECT_THAT(cues(voices), ElementsAre(59));
    EXPECT_NEAR(findPicture("res/home/start.png").at.y, 341.7, 0.1);
    EXPECT_THAT(figures(), IsEmpty());
    EXPECT_GT(setting("playerID").asInt(), 0);

    tap(nothingToPress);
    waitForScene("Novel");
    EXPECT_EQ(setting("coin").asInt(), 0) << "the bonus waits for the next start";
}

TEST_F(HubTitle, TheInformationButtonActsOnlyWhileItCanBeSeen) {
    constexpr Vec2 bell{25, 40};
    start({.settings = {{"progressNo", 3}}});
    wait(2);
    tap(bell);
    EXPECT_FALSE(hasOverlay("Information"));

    waitForTitle();
    tap(bell);
    EXPECT_TRUE(hasOverlay("Information"));

    // At progress 3 a tap in the hub starts nothing, so the scene is still Home when the same spot
    // is tried again.
    enterHub(3);
    tap(bell);
    EXPECT_FALSE(hasOverlay("Information"));
}

TEST_F(HubTitle, ATapStartsWhatTheStoryCallsFor) {
    // The index is the progress value and the letter is the first of the scene's name: 0 gives N,
    // 1 gives G, and 3 gives H because the tap leaves the player in the hub.
    const std::string_view expected = "NGNHNNHNGNHNHNGHHNNHH";  // Novel, Game or Home, by progress
    for (int progress = 0; progress < std::ssize(expected); ++progress) {
        enterHub(progress, {.server = "none"});
        tap(nothingToPress);
        EXPECT_EQ(scene().front(), expected[progress]) << "at progress " << progress;
    }
}

TEST_F(HubTitle, AnOlderSaveIsMigratedOnce) {
    for (const auto& [stored, migrated] : {std::pair{9, 9}, {10, 11}, {18, 19}, {19, 19}}) {
        start({.settings = {{"progressNo", stored}, {"change1", false}}, .server = "none"});
        // 10 becomes 11 and 18 becomes 19, while 9 and 19 stay. The same value after the restart
        // shows that the shift is not applied twice.
        EXPECT_EQ(setting("progressNo").asInt(), migrated);
        restart();
        EXPECT_EQ(setting("progressNo").asInt(), migrated);
    }
}

TEST_F(HubTitle, TheDailyBonusIsPaidOnceADay) {
    passTitle({.settings = {{"progressNo", 6}, {"coin", 7}}, .now = "2026-01-31T09:00:00"});
    EXPECT_TRUE(showsDialog("home", 1));
    EXPECT_TRUE(hasText("57"));
    pressText("OK");
    EXPECT_THAT(overlays(), IsEmpty());

    passTitle({.now = "2026-01-31T23:00:00"});
    EXPECT_THAT(overlays(), IsEmpty());
    EXPECT_EQ(setting("coin").asInt(), 57);

    // Nine hours after the last launch but on a new calendar day, so another 50 is added: 7, 57,
    // 107.
    passTitle({.now = "2026-02-01T08:00:00"});
    EXPECT_EQ(setting("coin").asInt(), 107);
    EXPECT_EQ(savedFile("log/log.plist").asArray().back(), Value(Dictionary{{"day", "20260201"}, {"c", 2}}));
}

}  // namespace
}  // namespace orlena
