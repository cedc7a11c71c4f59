#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/audio/Clip.h"
#include "platform/audio/Decoder.h"

namespace platform {

/// What the playbacks of one slot have in common. Any thread may change it.
struct Bus {
    std::atomic<float> gain = 1;
    std::atomic<bool> paused = false;
};

/// One playing of a clip. Any thread may stop it or ask whether it is over; the rest is the mixing thread's.
class Playback {
public:
    /// The most that `mixInto` takes at once, and the time in which a change of level is smoothed.
    static constexpr std::size_t blockFrames = 256;

    Playback(Clip clip, const Bus& bus);

    const Bus& bus() const { return bus_; }
    void stop() { over_ = true; }
    bool over() const { return over_; }

    /// Adds the next block to `stereo`. Once stopped, that is a last block that fades out.
    void mixInto(std::span<float> stereo);

    /// Lets time pass without decoding anything.
    void skip(std::int64_t frames);

private:
    void decode(std::span<float> stereo);
    void moveOn(std::int64_t frames);

    Clip clip_;
    const Bus& bus_;
    std::atomic<bool> over_ = false;
    std::optional<Decoder> decoder_;  ///< opened on first use, which keeps that work off the main thread
    std::int64_t position_ = 0;
    std::optional<float> level_;  ///< where the last block ended
};

}  // namespace platform
