/*
 * Feeds generated sounds through cue sheets and compares the mixed samples with values worked out
 * by hand. In most tests the output is silent and time moves only when a test renders frames or
 * calls advance, so positions are exact to the sample. The fixture builds one index and one block
 * of sounds, loads them as a single file into slot 0 and as a sheet with a separate bank into slot
 * 1. The last two tests open a device through SDL instead.
 */
#include "platform/audio/Audio.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/base/Log.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using Samples = std::vector<float>;

constexpr int rate = 48000;
// These are the cue ids that the fixture writes at the start of each index line, so the two have
// to change together.
constexpr int steady = 0, stereo = 1, ramp = 2, garbage = 3, overrunning = 4;
constexpr int rampFrames = 1000, rampLoopStart = 300;
// Frames the tests grant a stop, a pause, a resume or a change of gain to fade before they expect
// exact values again.
constexpr int settling = 256;

// Each frame of the ramp has its own value, so a sample tells which frame was played. The peak
// stays just below 0.5, so two ramps can sound together without passing 1.
float rampAt(int frame) {
    return static_cast<float>(frame) / 2000;
}

/// Two slots with one small sheet each, the second with its sounds in a wave bank.
class AudioTest : public testing::Test {
protected:
    AudioTest() {
        Samples rising(rampFrames);
        for (int frame = 0; frame < rampFrames; ++frame) rising[frame] = rampAt(frame);
        // An entry gives id, name, length in frames, the frame where the loop starts or -1 for
        // none, and, appended by add, the size in bytes.
        add("0 steady 4800 -1", wave("steady.wav", Samples(4800, 0.25F), 1));
        add("1 stereo 2 -1", wave("stereo.wav", {0.1F, -0.1F, 0.2F, -0.2F}, 2));
        add("2 ramp 1000 300", wave("ramp.wav", rising, 1));
        add("3 garbage 4800 0", "not a sound");
        // The cue is 480 frames long but its sound has 1000, so there is material beyond the
        // loop's end to fade out with.
        add("4 overrunning 480 0", wave("ramp.wav", rising, 1));

        // The blank line ends the index, and the sounds follow it directly.
        write("whole.acb", index + "\n" + sounds);
        write("split.acb", index + "\n");
        write("split.awb", sounds);
        EXPECT_TRUE(audio.loadSheet(0, "whole.acb"));
        EXPECT_TRUE(audio.loadSheet(1, "split.acb", "split.awb"));
        forgetMissing();
    }

    void add(const std::string& entry, const std::string& bytes) {
        // The index holds sizes and no offsets, so entries have to be added in the same order as
        // their bytes.
        index += fmt::format("{} {}\n", entry, bytes.size());
        sounds += bytes;
    }

    std::string wave(const std::string& name, const Samples& samples, int channels) {
        SF_INFO info{.samplerate = rate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
        SNDFILE* file = sf_open((folder / name).c_str(), SFM_WRITE, &info);
        // The count is in single samples, not frames, so stereo data is written whole.
        sf_write_float(file, samples.data(), std::ssize(samples));
        // Closing completes the header, so it has to come before the file is read back.
        sf_close(file);
        return (std::ostringstream() << std::ifstream(folder / name).rdbuf()).str();
    }

    void write(const std::string& name, const std::string& bytes) { std::ofstream(folder / name) << bytes; }

    /// The left channel of the next frames.
    Samples hear(std::size_t frames) {
        // The 9 is a value no test expects, so a sample that render leaves unwritten shows up.
        Samples both(2 * frames, 9);
        audio.render(both);
        Samples left(frames);
        for (std::size_t frame = 0; frame < frames; ++frame) left[frame] = both[2 * frame];
        return left;
    }

    bool playing(PlaybackId id) const { return audio.status(id) == PlaybackStatus::playing; }

    TempFolder folder;
    std::string index = "orlena-cues 1\n";
    std::string sounds;
    Audio audio{folder.path(), Audio::Output::silent};
};

TEST_F(AudioTest, SumsCuesAndEffectsAtTheGainsOfTheirSlots) {
    audio.setGain(0, 0.5F);
    audio.play(0, steady);
    audio.play(0, "steady");
    audio.play(1, stereo);
    audio.playEffect("stereo.wav");

    Samples mix(6);
    audio.render(mix);
    // The two steady cues give 2 * 0.25 * 0.5 = 0.25 on both sides. The stereo cue and the effect
    // double their samples, so the first frame is 0.25 + 0.2 and 0.25 - 0.2. Both are over after
    // two frames, which leaves 0.25 in the third and no cue playing in slot 1.
    EXPECT_THAT(mix, testing::Pointwise(FloatNear(1e-6), Samples{0.45F, 0.05F, 0.65F, -0.15F, 0.25F, 0.25F}));
    EXPECT_EQ(audio.playingCount(0), 2);
    EXPECT_EQ(audio.playingCount(1), 0);
}

TEST_F(AudioTest, LoopsToTheSampleWhetherTimeIsHeardOrSkipped) {
    const auto expectRamp = [&](int from, int count) {
        const Samples heard = hear(count);
        for (int frame = from; frame < from + count; ++frame) {
            // The loop covers frames 300 to 999, so frame 1000 sounds like 300 again. After the
            // skip of 480000 frames, frame 483000 sounds like 300 + 482700 % 700 = 700.
            const int looped = rampLoopStart + (frame - rampLoopStart) % (rampFrames - rampLoopStart);
            ASSERT_EQ(heard[frame - from], rampAt(frame < rampFrames ? frame : looped)) << frame;
        }
    };
    const PlaybackId music = audio.play(1, ramp);
    expectRamp(0, 3000);
    audio.advance(10);
    expectRamp(3000 + 10 * rate, 1000);
    EXPECT_TRUE(playing(music));
}

TEST_F(AudioTest, CrossfadesALoopWhoseEndsDoNotMeetWithItsOverrun) {
    audio.play(0, overrunning);
    const Samples heard = hear(2 * 480);
    for (std::size_t frame = 1; frame < heard.size(); ++frame) {
        // The ramp rises by 0.0005 a frame, while a bare jump from the loop's end to its start
        // would be about 0.24.
        ASSERT_NEAR(heard[frame], heard[frame - 1], 0.001) << frame;
    }
    EXPECT_NEAR(heard.back(), rampAt(480), 0.02);
}

TEST_F(AudioTest, StopsOnePlaybackAtOnceWithoutAClick) {
    const PlaybackId first = audio.play(0, steady);
    const PlaybackId second = audio.play(0, steady);
    hear(100);
    audio.stop(first);
    // The status changes at once, although the sound still fades from 0.5 to 0.25 in the frames
    // that follow.
    EXPECT_FALSE(playing(first));
    EXPECT_TRUE(playing(second));

    const Samples fade = hear(settling);
    EXPECT_NEAR(fade.front(), 0.5, 0.01);
    EXPECT_TRUE(std::ranges::is_sorted(fade, std::greater()));
    EXPECT_THAT(hear(100), Each(0.25F));

    audio.setGain(0, 0.5F);
    hear(settling);
    EXPECT_THAT(hear(100), Each(0.125F));
}

TEST_F(AudioTest, ACueEndsAfterItsLengthAndItsIdIsNeverReused) {
    EXPECT_EQ(audio.cueInfo(0, steady)->lengthMs, 100);
    EXPECT_TRUE(audio.cueInfo(0, ramp)->loops);
    const PlaybackId first = audio.play(0, steady);
    // 0.099 s is 4752 of the 4800 frames, and the last millisecond brings the other 48.
    audio.advance(0.099F);
    EXPECT_TRUE(playing(first));
    audio.advance(0.001F);
    EXPECT_FALSE(playing(first));

    const PlaybackId second = audio.play(0, steady);
    // One id has ended, one stands for no playback and one has not been given out. Stopping them
    // must leave the second playback alone.
    for (const PlaybackId stale : {first, noPlayback, second + 1}) {
        audio.stop(stale);
        EXPECT_FALSE(playing(stale));
    }
    EXPECT_TRUE(playing(second));
}

TEST_F(AudioTest, APausedSlotHoldsWhatItPlaysAndWhatItIsGivenUntilResumed) {
    const PlaybackId music = audio.play(1, ramp);
    hear(100);
    audio.setPaused(1, true);
    hear(settling);
    audio.advance(1);
    const PlaybackId next = audio.play(1, ramp);
    EXPECT_THAT(hear(2000), Each(0));
    audio.advance(1);
    EXPECT_TRUE(audio.paused(1));
    EXPECT_TRUE(playing(music));
    EXPECT_TRUE(playing(next));

    // The first goes on where it stopped, and the second starts from its beginning.
    audio.setPaused(1, false);
    hear(settling);
    // The ramp moves on while it fades out and in, so the first is at 100 + 256 + 256 = 612 and
    // the second at 256: 0.306 + 0.128.
    EXPECT_THAT(hear(1), ElementsAre(rampAt(100 + 2 * settling) + rampAt(settling)));
}

TEST_F(AudioTest, NoTimePassesInTheBackground) {
    audio.play(1, ramp);
    hear(100);
    audio.suspend();
    audio.advance(1);
    EXPECT_THAT(hear(100), Each(0));
    audio.resume();
    // Unlike a pause, suspending cuts off at once and uses up no frames, so the ramp continues at
    // exactly 100.
    EXPECT_THAT(hear(1), ElementsAre(rampAt(100)));
}

TEST_F(AudioTest, TheLimiterHoldsAPileOfSoundsUnderItsCeilingAndLetsGo) {
    write("mixer.acf", "threshold 0.4\nceiling 0.6\nrelease 0.02\n");
    write("damaged.acf", "threshold 0.9\nceiling 3\n");
    audio.configure("mixer.acf");
    audio.configure("damaged.acf");
    for (int count = 0; count < 12; ++count) audio.play(0, steady);
    // Twelve cues add up to 3.0 and are held between 0.579 and 0.601. This also shows that the
    // refused second file left the settings of the first in force.
    EXPECT_THAT(hear(4800), Each(FloatNear(0.59F, 0.011F)));

    // The pile ended with the 4800 frames above. These 50 ms are two and a half release times,
    // after which a lone cue below the threshold passes unchanged.
    hear(2400);
    audio.play(0, steady);
    EXPECT_THAT(hear(100), Each(0.25F));
    EXPECT_THAT(missingAssets(), ElementsAre("cue damaged.acf"));
}

TEST_F(AudioTest, WhatIsMissingOrDamagedIsLeftOut) {
    std::vector<std::string> started;
    audio.setCueListener(
        [&](int slot, const CueInfo& cue) { started.push_back(fmt::format("{} {}", slot, cue.name)); });
    EXPECT_EQ(audio.play(0, 99), noPlayback);
    EXPECT_EQ(audio.play(0, "absent"), noPlayback);
    EXPECT_EQ(audio.play(2, steady), noPlayback);
    EXPECT_EQ(audio.play(Audio::slotCount, steady), noPlayback);
    EXPECT_FALSE(audio.cueInfo(-1, steady));
    audio.playEffect("absent.mp3");
    audio.playEffect("split.acb");
    EXPECT_THAT(missingAssets(), ElementsAre("cue 0/99", "cue 0/absent", "cue 2/0", "cue 6/0",
                                             "cue absent.mp3", "cue split.acb"));

    const PlaybackId damaged = audio.play(1, garbage);
    EXPECT_THAT(hear(1000), Each(0));
    // The cue loops and only 1000 of its 4800 frames have passed, so it ended because its bytes
    // could not be decoded. It still got an id and reached the listener.
    EXPECT_FALSE(playing(damaged));
    EXPECT_THAT(started, ElementsAre("1 garbage"));
}

TEST_F(AudioTest, RefusesADamagedSheetAndASecondOne) {
    // In turn: no text, another version, fewer bytes than listed, a loop that starts at its own
    // end, missing fields, a negative size, and an index without its closing blank line.
    for (const std::string text :
         {"", "orlena-cues 2\n\n", "orlena-cues 1\n0 cut 10 -1 4\n\nabc",
          "orlena-cues 1\n0 empty-loop 10 10 3\n\nabc", "orlena-cues 1\n0 short 10\n\nabc",
          "orlena-cues 1\n0 negative 10 -1 -3\n\nabc", "orlena-cues 1\n0 unfinished 10 -1 3\n"}) {
        write("damaged.acb", text);
        EXPECT_FALSE(audio.loadSheet(2, "damaged.acb")) << text;
    }
    EXPECT_FALSE(audio.loadSheet(2, "split.acb", "absent.awb"));
    // Failed attempts leave the slot free. Once a sheet is loaded, a further one is refused and
    // the first stays.
    EXPECT_TRUE(audio.loadSheet(2, "whole.acb"));

    write("other.acb", "orlena-cues 1\n\n");
    EXPECT_FALSE(audio.loadSheet(2, "other.acb"));
    EXPECT_TRUE(audio.cueInfo(2, steady));
}

TEST_F(AudioTest, ADeviceReceivesTheMixAlsoAfterASpellInTheBackground) {
    // SDL's disk driver writes the mix to a file instead of playing it. The variables have to be
    // set before the device is opened.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "heard.raw").c_str(), 1);
    {
        // The inner block destroys this object, and so closes the device, before the file is
        // measured and read.
        Audio aloud(folder.path(), Audio::Output::device);
        aloud.loadSheet(0, "whole.acb");
        aloud.suspend();
        aloud.resume();
        const PlaybackId id = aloud.play(0, steady);
        // Real time passes here, so the wait is capped at about a minute.
        for (int wait = 0; wait < 6000 && aloud.status(id) == PlaybackStatus::playing; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    Samples heard(std::filesystem::file_size(folder / "heard.raw") / sizeof(float));
    std::ifstream(folder / "heard.raw").read(reinterpret_cast<char*>(heard.data()), std::ssize(heard) * 4);
    // Every frame arrives once at full level on both channels, so nothing is lost or faded at the
    // start or the end.
    EXPECT_EQ(std::ranges::count(heard, 0.25F), 2 * 4800);
}

TEST_F(AudioTest, WithoutADeviceCuesStillRunTheirCourse) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    Audio mute(folder.path(), Audio::Output::device);
    mute.loadSheet(0, "whole.acb");
    const PlaybackId id = mute.play(0, steady);
    EXPECT_EQ(mute.status(id), PlaybackStatus::playing);
    // No device pulls the mix, so advance has to move the time: 0.1 s is the whole cue.
    mute.advance(0.1F);
    EXPECT_EQ(mute.status(id), PlaybackStatus::removed);
}

}  // namespace
}  // namespace platform
