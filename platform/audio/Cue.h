#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// Names one playing of a cue. Ids are never reused, so a stale one is harmless.
using PlaybackId = std::uint32_t;
inline constexpr PlaybackId noPlayback = 0;

/// A paused playback is still `playing`. One that was stopped, has ended or never began is `removed`.
enum class PlaybackStatus { playing = 2, removed = 3 };

/// What a cue sheet says of one sound.
struct CueInfo {
    int number = 0;
    std::string name;
    std::int64_t lengthMs = 0;  ///< of one pass, when it loops
    bool loops = false;
};

}  // namespace platform
