/*
 * Collects newly started playbacks and limiter settings under a lock, then mixes without holding
 * it. Both `render` and `skip` begin with `takeOver`, which moves the new arrivals into
 * `playing_`. That list and the limiter belong to the mixing thread, so they need no lock.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

namespace platform {

void Mixer::start(std::shared_ptr<Playback> playback) {
    const std::scoped_lock lock(handOver_);
    starting_.push_back(std::move(playback));
}

void Mixer::setLimiter(const Limiter::Settings& settings) {
    const std::scoped_lock lock(handOver_);
    limiterSettings_ = settings;
}

Limiter::Settings Mixer::takeOver() {
    const std::scoped_lock lock(handOver_);
    playing_.insert(playing_.end(), starting_.begin(), starting_.end());
    starting_.clear();
    return limiterSettings_;
}

void Mixer::render(std::span<float> stereo) {
    const Limiter::Settings settings = takeOver();
    std::ranges::fill(stereo, 0);
    for (auto rest = stereo; !rest.empty();) {
        // A buffer of 1024 frames, or 2048 samples, goes through as four blocks of 512 samples.
        const auto block = rest.first(std::min(rest.size(), 2 * Playback::blockFrames));
        rest = rest.subspan(block.size());
        std::erase_if(playing_, [&](const auto& playback) {
            // Asked beforehand, so that one stopped in mid-block still gets its fade.
            const bool lastBlock = playback->over();
            playback->mixInto(block);
            return lastBlock;
        });
    }
    limiter_.process(stereo, settings);
}

void Mixer::skip(std::int64_t frames) {
    takeOver();
    for (const auto& playback : playing_) playback->skip(frames);
    // Stopped playbacks go without a fade here, since nothing of this stretch is heard.
    std::erase_if(playing_, [](const auto& playback) { return playback->over(); });
}

}  // namespace platform
