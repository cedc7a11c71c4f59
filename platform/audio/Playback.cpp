/*
 * Adds a clip's decoded samples to a mix while its level slides towards the gain of the bus.
 * `mixInto` settles the level and calls `decode`, which advances through `moveOn`. `skip` uses
 * `moveOn` alone, so that heard and unheard time loop and end alike.
 */
#include "platform/audio/Playback.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/base/Log.h"

namespace platform {

// Keeps a reference to the bus, which must outlive the playback.
Playback::Playback(Clip clip, const Bus& bus) : clip_(std::move(clip)), bus_(bus) {}

void Playback::mixInto(std::span<float> stereo) {
    const bool halted = over_ || bus_.paused;
    const float target = halted ? 0 : bus_.gain.load();
    // The first block has no earlier level and starts at the target, so the beginning of a sound
    // is not faded in.
    const float start = std::exchange(level_, target).value_or(target);
    // Once faded to silence, a paused playback decodes nothing and keeps its position.
    if (halted && start == 0) return;

    std::array<float, 2 * blockFrames> block{};
    decode(std::span(block).first(stereo.size()));

    // Sliding to the new level spares the click of a stop, a pause or a change of gain.
    const float step = (target - start) / static_cast<float>(stereo.size());
    for (std::size_t index = 0; index < stereo.size(); ++index) {
        stereo[index] += block[index] * (start + step * static_cast<float>(index + 1));
    }
}

void Playback::skip(std::int64_t frames) {
    if (!bus_.paused) moveOn(frames);
}

void Playback::decode(std::span<float> stereo) {
    if (!decoder_) decoder_.emplace(clip_);
    while (stereo.size() >= 2 && position_ < clip_.frames) {
        const std::int64_t count = std::min(std::ssize(stereo) / 2, clip_.frames - position_);
        if (!decoder_->read(position_, stereo.first(2 * count))) {
            log("audio", "damaged sound at byte {} of {}", clip_.offset, clip_.file.string());
            std::ranges::fill(stereo, 0);
            position_ = clip_.frames;
            stop();
            return;
        }
        stereo = stereo.subspan(2 * count);
        moveOn(count);
    }
}

void Playback::moveOn(std::int64_t frames) {
    position_ += frames;
    if (position_ < clip_.frames) return;
    if (const auto start = clip_.loopStart) {
        // With a loop from 100 to 1000, position 1050 becomes 100 + 950 % 900 = 150. The remainder
        // also covers a skip over several rounds.
        position_ = *start + (position_ - *start) % (clip_.frames - *start);
    } else {
        stop();
    }
}

}  // namespace platform
