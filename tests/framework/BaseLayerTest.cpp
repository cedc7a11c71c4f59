/*
 * Drives a blank screen with touches, waits and trips to the background, then compares the events
 * it noted, the cues that were played and the state of the audio service with what is expected.
 * Reading the events also empties them, so each check covers just what happened since the previous
 * one. Slot 0 of the audio service carries the music and slot 2 the voices. The design resolution
 * is the one subject here that needs no running screen.
 */
#include "app/Application.h"
#include "framework/SceneFlow.h"
#include "platform/audio/Audio.h"
#include "tests/framework/BlankScreenTest.h"

namespace orlena {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DesignResolution, GrowsInOneDirectionToTheShapeOfTheWindow) {
    // Either the width stays 640 or the height stays 1138 while the other side grows: 1440x2960
    // gives 2960 * 640 / 1440 = 1315.6, so 1316. The last four rows sit on both sides of two
    // borders: a height of 1773 still widens the design to 642 and 1774 does not; 1780 stays at
    // 1138 and 1781 gives 1140.
    const std::pair<Size, Size> cases[] = {
        {{1080, 1920}, {640, 1138}},  {{1440, 2960}, {640, 1316}}, {{768, 1024}, {854, 1138}},
        {{1920, 1080}, {2024, 1138}}, {{1000, 1773}, {642, 1138}}, {{1000, 1774}, {640, 1138}},
        {{1000, 1780}, {640, 1138}},  {{1000, 1781}, {640, 1140}},
    };
    for (const auto& [window, design] : cases) {
        EXPECT_EQ(Application::designResolution(window), design) << window.width << 'x' << window.height;
    }
}

using BaseLayer = BlankScreenTest;

TEST_F(BaseLayer, TellsGesturesApartAtTheirThresholds) {
    struct Case {
        Vec2 travel;
        int frames;
        std::vector<std::string> expected;
    };
    // Travel towards larger x reports LEFT and towards larger y DOWN. At 30 frames the press is a
    // long tap even if it went far enough for a swipe. A diagonal beyond both thresholds is
    // nothing, and half a unit of travel already spoils a tap.
    const Case cases[] = {
        {{0, 0}, 29, {"tap"}},     {{0, 0}, 30, {"long tap"}},   {{192, 0}, 5, {}}, {{193, 0}, 29, {"LEFT"}},
        {{-193, 0}, 5, {"RIGHT"}}, {{193, 0}, 30, {"long tap"}}, {{0, 341}, 5, {}}, {{0, 342}, 5, {"DOWN"}},
        {{0, -342}, 5, {"UP"}},    {{350, 350}, 5, {}},          {{0.5, 0}, 5, {}},
    };
    startBlank();
    for (const auto& [travel, frames, expected] : cases) {
        const Vec2 from{250, 500};
        driver().down(from);
        // Runs one time fewer than `frames`, because the release below makes up the last one.
        for (int frame = 1; frame < frames; ++frame)
            travel == Vec2{} ? driver().step() : driver().move(from + travel);
        driver().up(from + travel);
        // A tap is reported only once no second tap can join it, so without this wait it would be
        // missed here and show up in the next case.
        wait(0.5);
        EXPECT_EQ(takeEvents(), expected) << travel.x << ", " << travel.y << " in " << frames << " frames";
    }
}

TEST_F(BaseLayer, CountsTheTapsOfAQuarterSecond) {
    startBlank();
    const auto tapsApart = [this](int taps, double seconds) {
        for (int count = 0; count < taps; ++count) {
            tap(300, 500);
            wait(seconds);
        }
        wait(0.5);
        return takeEvents();
    };
    EXPECT_THAT(tapsApart(2, 0.2), ElementsAre("double tap"));
    EXPECT_THAT(tapsApart(2, 0.25), ElementsAre("tap", "tap"));
    // A third quick tap does not fall back to a double tap plus a tap: the whole series is
    // dropped.
    EXPECT_THAT(tapsApart(3, 0.05), IsEmpty());
}

TEST_F(BaseLayer, CentresTheFrameBetweenMasksThatTakeTouches) {
    startBlank({.size = Size{1440, 2960}});
    EXPECT_EQ(blank().marginY, 88.5);
    // The frame spans 0 to 1138, so -40 and 1180 land on the masks in the margins and only the tap
    // at 5 may be noted. The pause after each tap keeps two of them from merging into a double
    // tap.
    for (const double y : {-40, 5, 1180}) {
        tap(320, y);
        wait(0.5);
    }
    EXPECT_THAT(takeEvents(), ElementsAre("tap"));
}

TEST_F(BaseLayer, CutsOneVoiceWithTheNext) {
    startBlank();
    blank().stopPlayVoice(voice::settings);
    blank().delayPlayVoice(0.1, voice::louder);
    wait(0.2);
    EXPECT_THAT(cues(2), ElementsAre(voice::settings, voice::louder));
    EXPECT_EQ(service<Audio>().playingCount(2), 1);

    const double length = static_cast<double>(service<Audio>().cueInfo(2, voice::louder)->lengthMs) / 1000;
    // The length belongs to the second voice, in seconds. It may exceed the cue's own length by
    // less than a tenth, and the tiny negative bound absorbs rounding.
    EXPECT_THAT(blank().voiceLength - length, testing::AllOf(testing::Ge(-1e-6), testing::Lt(0.1)));
}

TEST_F(BaseLayer, StandsStillInTheBackground) {
    startBlank();
    blank().after(1, note("due"));
    const PlaybackId spoken = criadx2le::playCueById(SoundSlot::VOICE, voice::settings);
    // Nothing in this test lifts the pause again, yet the voice has ended ten seconds after the
    // return, so coming to the foreground must set it going.
    criadx2le::pause(SoundSlot::VOICE, true);
    const std::time_t left = currentTime();
    driver().background();
    wait(10.5);
    driver().foreground();
    // The clock runs on in the background while the one-second timer and the voice stand still.
    EXPECT_EQ(currentTime() - left, 10);
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_FALSE(criadx2le::hasEnded(spoken));
    wait(10);
    EXPECT_THAT(takeEvents(), ElementsAre("due"));
    EXPECT_TRUE(criadx2le::hasEnded(spoken));
}

TEST_F(BaseLayer, ARewardedVideoTakesAllInputAndPaysOnlyWhenWatched) {
    startBlank({.settings = {{"bgmVol", 7}}});
    BlankScreen::showVideo();
    wait(2.5);
    shot("rewarded-video");
    tap(300, 500);
    EXPECT_FLOAT_EQ(service<Audio>().gain(0), 0.2F);
    tapPicture("res/dialog/cancel.png");
    // A whole video fits into six seconds, so a reward for the cancelled one would have arrived by
    // now.
    wait(6);
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_FLOAT_EQ(service<Audio>().gain(0), 0.7F);

    BlankScreen::showVideo();
    wait(12);
    EXPECT_THAT(takeEvents(), ElementsAre("watched"));

    // Holding the screen keeps its events readable after it has left the scene, when `blank()`
    // could no longer find it.
    const auto gone = layer<BlankScreen>();
    BlankScreen::showVideo();
    gone->removeFromParent();
    wait(6);
    EXPECT_THAT(gone->events, IsEmpty());
}

TEST_F(BaseLayer, MusicStartedDuringAVideoWaitsForItsEndOrTheForeground) {
    startBlank();
    const auto musicPaused = [] { return service<Audio>().paused(0); };
    // Acts one second into a video and then waits until it is over. However the video was
    // disturbed, the music must be running afterwards.
    const auto watch = [&](const std::function<void()>& meanwhile) {
        BlankScreen::showVideo();
        wait(1);
        meanwhile();
        wait(5);
        EXPECT_FALSE(musicPaused());
    };

    const PlaybackId hub = criadx2le::play(BgmCue::HUB);
    PlaybackId puzzle{};
    watch([&] {
        criadx2le::stop(hub);
        puzzle = criadx2le::play(BgmCue::PUZZLE);
        EXPECT_TRUE(musicPaused());
    });
    EXPECT_FALSE(criadx2le::hasEnded(puzzle));

    watch([&] {
        driver().background();
        driver().foreground();
        // The return to the foreground releases the music although the video is still playing, and
        // the video still pays at its end.
        EXPECT_FALSE(musicPaused());
    });

    EXPECT_THAT(takeEvents(), ElementsAre("watched", "watched"));

    const auto gone = layer<BlankScreen>();
    watch([&] { gone->removeFromParent(); });
    EXPECT_THAT(gone->events, IsEmpty());
}

TEST_F(BaseLayer, ASecondHandoverDuringAFadeStoresAndBuildsNothing) {
    startBlank();
    std::vector<int> built;
    flow::setMakers({.story = [&](int number, bool /*fromStory*/) {
        built.push_back(number);
        return sceneOf(nullptr);
    }});
    const auto toStory = [](int number, int progress) {
        return flow::follow({.progress = progress, .next = {Destination::Kind::story, number}, .fade = 1});
    };
    EXPECT_TRUE(toStory(3, 4));
    // No time passes between the two calls, so the first fade is still under way. The refusal has
    // to come before anything is stored, or progress would read 7 instead of 4.
    EXPECT_FALSE(toStory(5, 7));
    EXPECT_THAT(built, ElementsAre(3));
    EXPECT_EQ(setting("progressNo").asInt(), 4);
}

}  // namespace
}  // namespace orlena
