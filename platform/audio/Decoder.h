#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/audio/Clip.h"

namespace platform {

/// Streams one clip from disk as interleaved stereo, whether it is stored as mono or stereo.
class Decoder {
public:
    explicit Decoder(const Clip& clip);
    ~Decoder();

    /// The length found in the sound itself; 0 if it cannot be played.
    std::int64_t frames() const;

    /// Fills `stereo` from `frame` on. False if the sound is damaged or ends too soon.
    ///
    /// Lossy coding never makes the two ends of a loop quite meet. So where the sound runs on past the clip's
    /// end, a jump from there is crossfaded with that overrun.
    bool read(std::int64_t frame, std::span<float> stereo);

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace platform
