#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

/// Every sound is stored and mixed at this rate, so nothing is ever resampled.
inline constexpr int sampleRate = 48000;

/// Where one encoded sound lies on disk, and how it runs.
struct Clip {
    std::filesystem::path file;
    std::int64_t offset = 0;  ///< in bytes
    std::int64_t size = 0;    ///< in bytes
    std::int64_t frames = 0;
    std::optional<std::int64_t> loopStart;  ///< the frame that follows the last one
};

}  // namespace platform
