#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/Limiter.h"
#include "platform/audio/Playback.h"

namespace platform {

/// Sums playbacks into one stereo stream. The main thread hands things over under a lock that is never held
/// while decoding, so it never waits for the mixing thread's work.
class Mixer {
public:
    void start(std::shared_ptr<Playback> playback);
    void setLimiter(const Limiter::Settings& settings);

    /// For the mixing thread: fills `stereo` with what comes next.
    void render(std::span<float> stereo);

    /// In place of `render` when nobody listens.
    void skip(std::int64_t frames);

private:
    Limiter::Settings takeOver();

    std::mutex handOver_;
    std::vector<std::shared_ptr<Playback>> starting_;
    Limiter::Settings limiterSettings_;

    std::vector<std::shared_ptr<Playback>> playing_;
    Limiter limiter_;
};

}  // namespace platform
