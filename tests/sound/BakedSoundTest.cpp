/*
 * Decodes the baked music, effects and voices and measures what a listener would notice: loudness,
 * peaks, length, clicks and gaps. Samples are floats with left and right in turn, so every count
 * of samples is twice the count of frames. The helpers turn samples into mean powers and those
 * into decibels, which the tests hold against two shared levels, one for music and one for voices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/audio/Audio.h"
#include "platform/audio/CueSheet.h"
#include "platform/audio/Decoder.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

using Samples = std::vector<float>;

const std::filesystem::path folder = ORLENA_ASSET_DIR "/sound";
constexpr std::size_t second = 2 * sampleRate;  // in stereo samples

// In dB below full scale.
constexpr double musicLoudness = -24;
// Voices lie 7 dB above the music; the limits for effects and for loud passages are derived from
// both levels.
constexpr double voiceLoudness = -17;

// A sheet that cannot be loaded makes value() throw, which fails the test at once.
CueSheet music() {
    return CueSheet::load(folder / "bgm.acb", folder / "bgm.awb").value();
}

Samples decode(const Clip& clip) {
    Samples samples(2 * clip.frames);
    EXPECT_TRUE(Decoder(clip).read(0, samples));
    return samples;
}

// The largest distance from zero on either side: samples from -0.9 to 0.4 give 0.9. The span must
// not be empty.
float peak(std::span<const float> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

/// The power of each stretch of `length` samples.
std::vector<double> powers(const Samples& samples, std::size_t length) {
    // Rounds up, so 10 samples in stretches of 4 give 3 results. The last is still divided by the
    // full length and comes out too low when its stretch is short.
    std::vector<double> result((samples.size() + length - 1) / length);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        result[index / length] += samples[index] * samples[index] / static_cast<double>(length);
    }
    return result;
}

// Power 1 is 0 dB and 0.01 is -20 dB; silence gives minus infinity, which fails any lower limit.
double decibels(double power) {
    return 10 * std::log10(power);
}

/// The mean power of the tenths of a second in which something really sounds.
double loudness(const Samples& samples) {
    auto tenths = powers(samples, second / 10);
    // The gate lies 20 dB under the loudest tenth, so pauses do not pull the mean down. With
    // powers 0.04, 0.04 and 0.0001 the gate is 0.0004, the last is dropped, and the result is
    // about -14 dB.
    std::erase_if(tenths, [gate = std::ranges::max(tenths) / 100](double power) { return power < gate; });
    return decibels(std::reduce(tenths.begin(), tenths.end()) / static_cast<double>(tenths.size()));
}

/// The sharpest corner in the waves, which is what the ear hears as a click.
float sharpestBend(std::span<const float> stereo) {
    float sharpest = 0;
    for (std::size_t index = 4; index < stereo.size(); ++index) {
        // Steps of two stay within one channel. An even rise of 0.1, 0.2, 0.3 gives 0, while a
        // jump of 0, 0, 0.5 gives 0.5.
        sharpest = std::max(sharpest, std::abs(stereo[index] - 2 * stereo[index - 2] + stereo[index - 4]));
    }
    return sharpest;
}

void expectClean(const Samples& samples) {
    EXPECT_LT(peak(samples), 0.95F);
    // The first two samples are the first frame; a sound that starts far from zero would click.
    EXPECT_LT(peak(std::span(samples).first(2)), 0.02F);
}

TEST(BakedSound, MusicIsLongEvenAndUnderTheVoices) {
    const CueSheet sheet = music();
    std::vector<std::pair<int, std::string>> cues;
    for (const auto& [info, clip] : sheet.entries()) {
        SCOPED_TRACE(info.name);
        cues.emplace_back(info.number, info.name);
        EXPECT_GE(info.lengthMs, 45'000);

        const Samples samples = decode(clip);
        expectClean(samples);
        EXPECT_NEAR(loudness(samples), musicLoudness, 0.5);
        auto passages = powers(samples, 2 * second);
        passages.pop_back();  // may be cut short
        // By the levels above, each passage of two seconds must lie between -36 and -18.5 dB.
        EXPECT_LT(decibels(std::ranges::max(passages)), voiceLoudness - 1.5);
        EXPECT_GT(decibels(std::ranges::min(passages)), musicLoudness - 12);
    }
    // Order counts in this comparison, and number 7 is left out.
    const decltype(cues) expected{{0, "title"}, {1, "puzzle"},   {2, "morning"}, {3, "invitation03"},
                                  {4, "hub"},   {5, "morning2"}, {6, "extra"},   {8, "late"}};
    EXPECT_EQ(cues, expected);
}

TEST(BakedSound, MusicLoopsWithoutAClickOrAGap) {
    constexpr std::int64_t reach = sampleRate / 20;
    const CueSheet sheet = music();
    for (const auto& [info, clip] : sheet.entries()) {
        SCOPED_TRACE(info.name);
        ASSERT_TRUE(clip.loopStart);
        Decoder decoder(clip);
        // Holds a twentieth of a second before the loop start and as much after it, two samples to
        // the frame.
        Samples straight(4 * reach);
        ASSERT_TRUE(decoder.read(*clip.loopStart - reach, straight));

        // Coming from the end must sound as it did to pass the same place the first time.
        Samples looped(4 * reach);
        // The end of the clip followed by the loop start puts the seam in the middle, at the same
        // index as in the straight reading.
        ASSERT_TRUE(decoder.read(clip.frames - reach, std::span(looped).first(2 * reach)));
        ASSERT_TRUE(decoder.read(*clip.loopStart, std::span(looped).last(2 * reach)));
        const auto seam = [](const Samples& samples) {
            // Takes 50 frames on each side of the seam.
            return std::span(samples).subspan(2 * reach - 100, 200);
        };
        // Music has bends of its own, so the limit is relative to the same place played straight
        // through.
        EXPECT_LT(sharpestBend(seam(looped)), 1.5F * sharpestBend(seam(straight)));

        Samples difference(looped.size());
        std::ranges::transform(looped, straight, difference.begin(), std::minus());
        // Catches a loop that joins smoothly but at the wrong place: the two readings may differ
        // by at most a fifth of the peak.
        EXPECT_LT(peak(difference), peak(straight) / 5);
    }
}

TEST(BakedSound, EffectsArePromptAndNeitherLostNorLouderThanVoices) {
    const CueSheet sheet = CueSheet::load(folder / "se.acb").value();
    for (int number = 0; number < 18; ++number) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(sheet.find(number));
        const Samples samples = decode(sheet.find(number)->clip);
        expectClean(samples);
        // The last 50 frames must be nearly silent, or the end would click.
        EXPECT_LT(peak(std::span(samples).last(100)), 0.002F);
        // Prompt means reaching a tenth of the full peak within a thirtieth of a second.
        EXPECT_GT(peak(std::span(samples).first(second / 30)), peak(samples) / 10);
        // Effects may range from -32 to -17 dB.
        EXPECT_GT(loudness(samples), musicLoudness - 8);
        EXPECT_LT(loudness(samples), voiceLoudness);
    }
}

TEST(BakedSound, VoicesAreEvenAndNeverKeepThePlayerWaiting) {
    const CueSheet sheet = CueSheet::load(folder / "voice.acb").value();
    for (const auto& [info, clip] : sheet.entries()) {
        SCOPED_TRACE(info.name);
        const Samples samples = decode(clip);
        expectClean(samples);
        EXPECT_LT(peak(std::span(samples).last(100)), 0.005F);
        EXPECT_NEAR(loudness(samples), voiceLoudness, 1);
        EXPECT_LT(info.lengthMs, 4000);
    }
    // These four voices are held to 1.5 seconds instead of 4.
    for (const int awaited : {45, 59, 112, 177}) {
        ASSERT_TRUE(sheet.find(awaited)) << awaited;
        EXPECT_LT(sheet.find(awaited)->info.lengthMs, 1500) << awaited;
    }
}

TEST(BakedSound, EveryVoiceThatTheCodeNamesHasACue) {
    // Both ends of a run are included, so {170, 170} is a single cue.
    constexpr std::pair<int, int> runs[] = {{31, 37},   {39, 57},   {59, 64},   {98, 108},
                                            {110, 114}, {165, 167}, {170, 170}, {172, 175},
                                            {177, 181}, {202, 207}, {215, 215}, {217, 217}};
    const CueSheet sheet = CueSheet::load(folder / "voice.acb").value();
    for (const auto& [first, last] : runs) {
        for (int number = first; number <= last; ++number) EXPECT_TRUE(sheet.find(number)) << number;
    }
}

TEST(BakedSound, TheSettingsLoadAndTheLooseEffectPlaysToItsEnd) {
    Audio audio(folder, Audio::Output::silent);
    // The list of missing assets is shared by the whole process, so it is emptied before the steps
    // that this test judges.
    forgetMissing();
    audio.configure("Orlena.acf");
    audio.playEffect("tap1.mp3");
    Samples heard(3 * second);
    audio.render(heard);
    EXPECT_TRUE(missingAssets().empty());
    // The effect must sound within the first tenth of a second, still be heard after one second,
    // and be exactly silent from two seconds on.
    EXPECT_GT(peak(std::span(heard).first(second / 10)), 0.05F);
    EXPECT_GT(peak(std::span(heard).subspan(second, second / 10)), 0.001F);
    EXPECT_EQ(peak(std::span(heard).last(second)), 0);
}

}  // namespace
}  // namespace platform
