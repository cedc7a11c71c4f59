/*
 * Finds the cue or file to play, wraps it in a `Playback` and gives that to the one mixer. The
 * mixer is then drawn on either by the sound device or, without one, by the caller through
 * `advance` or `render`. Gain and pause live in a bus per slot, which playbacks refer to, so a
 * change reaches sounds that are already running. `setSuspended` alone opens and closes the
 * device.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/audio/CueSheet.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundDevice.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

struct Slot {
    std::optional<CueSheet> sheet;
    // Playbacks are tied to this by address, so a slot must not move while they live.
    Bus bus;
};

/// A whole file as one clip; none if it cannot be played.
std::optional<Clip> looseClip(const std::filesystem::path& file) {
    std::error_code error;
    Clip clip{.file = file, .size = static_cast<std::int64_t>(std::filesystem::file_size(file, error))};
    // The file is opened once just to learn its length; 0 frames means that it cannot be played.
    if (!error) clip.frames = Decoder(clip).frames();
    return clip.frames > 0 ? std::optional(clip) : std::nullopt;
}

}  // namespace

struct Audio::State {
    std::filesystem::path assetFolder;
    std::array<Slot, slotCount> slots;
    Bus effectBus;
    std::map<std::filesystem::path, std::optional<Clip>> effects;
    // Shared with the mixer. Ended ones stay here until the next cue starts, so readers of this
    // map must also ask `over()`.
    std::map<PlaybackId, std::shared_ptr<Playback>> playbacks;
    PlaybackId lastId = noPlayback;
    CueListener listener;
    Output output = Output::silent;
    bool suspended = false;
    Mixer mixer;
    std::optional<SoundDevice> device;  // last, so that its thread ends before what it reads goes

    // Null for an index out of range, which lets the public methods ignore a bad slot.
    Slot* slot(int index) { return index >= 0 && index < slotCount ? &slots[index] : nullptr; }

    template <class Key>
    const CueSheet::Entry* find(int index, Key cue) {
        const Slot* holder = slot(index);
        return holder && holder->sheet ? holder->sheet->find(cue) : nullptr;
    }

    template <class Key>
    PlaybackId play(int index, Key cue) {
        const CueSheet::Entry* entry = find(index, cue);
        if (entry == nullptr) {
            reportMissing("cue", fmt::format("{}/{}", index, cue));
            return noPlayback;
        }
        Bus& bus = slots[index].bus;
        // Clearing out ended playbacks here keeps the map from growing with every cue played.
        std::erase_if(playbacks, [](const auto& known) { return known.second->over(); });
        // Raised before use, so the first id is 1 and differs from `noPlayback`.
        const PlaybackId id = ++lastId;
        mixer.start(playbacks[id] = std::make_shared<Playback>(entry->clip, bus));
        if (listener) listener(index, entry->info);
        return id;
    }

    /// The device is closed meanwhile: one that is only paused still wakes up to be fed silence.
    void setSuspended(bool value) {
        suspended = value;
        if (!suspended && !device && output == Output::device) device.emplace(mixer);
        // Also drops a device that failed to open. `device` is then empty, which is what makes
        // `advance` and `render` take the silent path, and the next resume tries again.
        if (device && (suspended || !device->isOpen())) device.reset();
    }
};

Audio::Audio(std::filesystem::path assetFolder, Output output) : state_(std::make_unique<State>()) {
    state_->assetFolder = std::move(assetFolder);
    state_->output = output;
    state_->setSuspended(false);
}

Audio::~Audio() = default;

void Audio::configure(const std::filesystem::path& settings) {
    if (const auto limiter = Limiter::Settings::load(state_->assetFolder / settings)) {
        state_->mixer.setLimiter(*limiter);
    } else {
        reportMissing("cue", settings.string());
    }
}

bool Audio::loadSheet(int slot, const std::filesystem::path& sheet, const std::filesystem::path& waveBank) {
    Slot* holder = state_->slot(slot);
    if (holder == nullptr || holder->sheet) return false;

    const auto& folder = state_->assetFolder;
    // A failed load leaves the slot empty, so another sheet can still be loaded into it.
    holder->sheet =
        waveBank.empty() ? CueSheet::load(folder / sheet) : CueSheet::load(folder / sheet, folder / waveBank);
    if (!holder->sheet) reportMissing("cue", sheet.string());
    return holder->sheet.has_value();
}

std::optional<CueInfo> Audio::cueInfo(int slot, int cue) const {
    const CueSheet::Entry* entry = state_->find(slot, cue);
    return entry ? std::optional(entry->info) : std::nullopt;
}

PlaybackId Audio::play(int slot, int cue) {
    return state_->play(slot, cue);
}

PlaybackId Audio::play(int slot, std::string_view name) {
    return state_->play(slot, name);
}

void Audio::stop(PlaybackId playback) {
    // Taking it out of the map makes its status `removed` at once. An unknown id yields an empty
    // handle and nothing happens.
    if (const auto known = state_->playbacks.extract(playback)) known.mapped()->stop();
}

PlaybackStatus Audio::status(PlaybackId playback) const {
    const auto known = state_->playbacks.find(playback);
    const bool playing = known != state_->playbacks.end() && !known->second->over();
    return playing ? PlaybackStatus::playing : PlaybackStatus::removed;
}

int Audio::playingCount(int slot) const {
    const Slot* holder = state_->slot(slot);
    return static_cast<int>(std::ranges::count_if(state_->playbacks, [&](const auto& known) {
        // The bus address tells which slot a playback belongs to.
        return holder && &known.second->bus() == &holder->bus && !known.second->over();
    }));
}

void Audio::setGain(int slot, float gain) {
    if (Slot* holder = state_->slot(slot)) holder->bus.gain = std::clamp(gain, 0.0F, 1.0F);
}

float Audio::gain(int slot) const {
    const Slot* holder = state_->slot(slot);
    return holder ? holder->bus.gain.load() : 0;
}

void Audio::setPaused(int slot, bool paused) {
    if (Slot* holder = state_->slot(slot)) holder->bus.paused = paused;
}

bool Audio::paused(int slot) const {
    const Slot* holder = state_->slot(slot);
    return holder != nullptr && holder->bus.paused;
}

void Audio::preloadEffect(const std::filesystem::path& file) {
    // A failure is remembered too: the file is not opened again, but each further call reports it
    // as missing.
    const auto [effect, isNew] = state_->effects.try_emplace(file);
    if (isNew) effect->second = looseClip(state_->assetFolder / file);
    if (!effect->second) reportMissing("cue", file.string());
}

void Audio::playEffect(const std::filesystem::path& file) {
    preloadEffect(file);
    if (const auto& clip = state_->effects[file]) {
        // Effects get no id and are not entered in `playbacks`, so they can be neither stopped nor
        // counted. They share a bus that no slot controls.
        state_->mixer.start(std::make_shared<Playback>(*clip, state_->effectBus));
    }
}

void Audio::suspend() {
    state_->setSuspended(true);
}

void Audio::resume() {
    state_->setSuspended(false);
}

void Audio::advance(float seconds) {
    // With a device open, skipping here as well would move the sounds on twice.
    if (state_->device || state_->suspended) return;
    // A step of 1/60 second skips 800 frames; a negative one skips none.
    state_->mixer.skip(std::llround(std::max(seconds, 0.0F) * double{sampleRate}));
}

void Audio::render(std::span<float> stereo) {
    if (state_->device || state_->suspended) {
        std::ranges::fill(stereo, 0);
    } else {
        state_->mixer.render(stereo);
    }
}

void Audio::setCueListener(CueListener listener) {
    state_->listener = std::move(listener);
}

std::string_view Audio::notice() {
    return "Sound plays through SDL and libsndfile.\nInstruments: Fluid R3, rendered by FluidSynth.";
}

}  // namespace platform
