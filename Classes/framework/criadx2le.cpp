/*
 * Passes the game's sound calls on to the platform's audio service, turning slots and cue enums
 * into the plain numbers it takes. Nothing is remembered here: a caller keeps the playback id to
 * stop or query that cue, and keeps the usual music gain for adEnd. The tap is played straight
 * from its file.
 */
#include "framework/criadx2le.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/base/Service.h"

namespace orlena::criadx2le {
namespace {

constexpr std::size_t longestPath = 255;
constexpr float duckedGain = 0.2F;
constexpr const char* tapFile = "sound/tap1.mp3";

platform::Audio& audio() {
    return platform::service<platform::Audio>();
}

int number(SoundSlot slot) {
    return static_cast<int>(slot);
}

}  // namespace

void initialize() {
    audio().configure("sound/Orlena.acf");
}

bool loadAcbFile(SoundSlot slot, std::string_view acb, std::string_view awb) {
    // The length checks come first, so a path of 256 characters fails before the service is asked.
    return acb.size() <= longestPath && awb.size() <= longestPath &&
           audio().loadSheet(number(slot), acb, awb);
}

PlaybackId playCueById(SoundSlot slot, int cue) {
    return audio().play(number(slot), cue);
}

PlaybackId playCueByName(SoundSlot slot, std::string_view name) {
    return audio().play(number(slot), name);
}

PlaybackId play(SeCue cue) {
    return playCueById(SoundSlot::SE, static_cast<int>(cue));
}

PlaybackId play(BgmCue cue) {
    return playCueById(SoundSlot::BGM, static_cast<int>(cue));
}

void stop(PlaybackId playback) {
    audio().stop(playback);
}

platform::PlaybackStatus getStatus(PlaybackId playback) {
    return audio().status(playback);
}

bool hasEnded(PlaybackId playback) {
    return getStatus(playback) == platform::PlaybackStatus::removed;
}

bool musicInfomation(SoundSlot slot, int cue, platform::CueInfo& info) {
    const auto found = audio().cueInfo(number(slot), cue);
    // `info` is overwritten even when no cue is found, so nothing from an earlier query is left in
    // it.
    info = found.value_or(platform::CueInfo{});
    return found.has_value();
}

void setVolume(SoundSlot slot, float gain) {
    audio().setGain(number(slot), gain);
}

void pause(SoundSlot slot, bool on) {
    audio().setPaused(number(slot), on);
}

void resumeAll() {
    for (int slot = 0; slot < platform::Audio::slotCount; ++slot) audio().setPaused(slot, false);
}

void adStart(float gain) {
    // Music already quieter than the ducked level is not raised: a gain of 1 becomes 0.2, while
    // 0.1 stays 0.1.
    setVolume(SoundSlot::BGM, std::min(gain, duckedGain));
}

void adEnd(float gain) {
    setVolume(SoundSlot::BGM, gain);
}

void preloadTap() {
    audio().preloadEffect(tapFile);
}

void playTap() {
    audio().playEffect(tapFile);
}

}  // namespace orlena::criadx2le
