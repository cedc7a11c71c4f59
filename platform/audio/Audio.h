#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/audio/Cue.h"

namespace platform {

/// Plays the cues of cue sheets. Each slot holds one sheet, has its own gain and plays many cues at once.
/// Without a sound device nothing is heard, but lengths and statuses behave the same.
///
/// Paths are relative to the asset folder. Main thread only.
class Audio {
public:
    /// `device` falls back to `silent` where no sound device opens.
    enum class Output { device, silent };
    using CueListener = std::function<void(int slot, const CueInfo&)>;

    static constexpr int slotCount = 6;

    Audio(std::filesystem::path assetFolder, Output output);
    ~Audio();

    /// Reads the mixer's settings. A missing or damaged file leaves the defaults.
    void configure(const std::filesystem::path& settings);

    /// False if the slot already holds a sheet or this one cannot be read. Without a `waveBank` the sounds
    /// are in the sheet's own file.
    bool loadSheet(int slot, const std::filesystem::path& sheet, const std::filesystem::path& waveBank = {});
    std::optional<CueInfo> cueInfo(int slot, int cue) const;

    /// Starts a cue. On a paused slot it waits at its first frame until the slot is resumed. An unknown cue
    /// is reported as missing and gives `noPlayback`.
    PlaybackId play(int slot, int cue);
    PlaybackId play(int slot, std::string_view name);
    void stop(PlaybackId playback);
    PlaybackStatus status(PlaybackId playback) const;
    int playingCount(int slot) const;

    /// From 0 to 1; applies at once to everything that the slot plays.
    void setGain(int slot, float gain);
    float gain(int slot) const;
    /// Holds everything that the slot plays, and what it is given to play, where it is.
    void setPaused(int slot, bool paused);
    bool paused(int slot) const;

    /// A loose sound file, outside the slots and their gains.
    void preloadEffect(const std::filesystem::path& file);
    void playEffect(const std::filesystem::path& file);

    /// Holds all sound where it is while the application is in the background.
    void suspend();
    void resume();

    /// Call every frame: without a device, this is what makes time pass.
    void advance(float seconds);

    /// In place of `advance` for a silent output: fills `stereo` (interleaved, 48 kHz) with what a device
    /// would play next.
    void render(std::span<float> stereo);

    /// `listener` hears of every cue that starts.
    void setCueListener(CueListener listener);

    /// Two short lines that credit the audio libraries.
    static std::string_view notice();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
