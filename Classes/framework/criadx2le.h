#pragma once

#include <string_view>

#include "framework/Cues.h"
#include "platform/audio/Cue.h"

/// The game's way to music, effects and voices.
namespace orlena::criadx2le {

using platform::PlaybackId;

void initialize();
/// False when the slot already holds a sheet, or this one cannot be loaded.
bool loadAcbFile(SoundSlot slot, std::string_view acb, std::string_view awb);

/// A slot plays many cues at once; whoever wants one replaced stops it first.
PlaybackId playCueById(SoundSlot slot, int cue);
PlaybackId playCueByName(SoundSlot slot, std::string_view name);
PlaybackId play(SeCue cue);
PlaybackId play(BgmCue cue);
void stop(PlaybackId playback);
platform::PlaybackStatus getStatus(PlaybackId playback);
bool hasEnded(PlaybackId playback);
bool musicInfomation(SoundSlot slot, int cue, platform::CueInfo& info);

void setVolume(SoundSlot slot, float gain);
void pause(SoundSlot slot, bool on);
void resumeAll();

/// Ducks the music for a rewarded video, and brings it back.
void adStart(float gain);
void adEnd(float gain);

/// The one effect that belongs to no cue sheet.
void preloadTap();
void playTap();

}  // namespace orlena::criadx2le
