#pragma once

#include <filesystem>
#include <optional>
#include <span>

namespace platform {

/// Turns the mix down, softly and only for as long as needed, when many sounds pile up.
class Limiter {
public:
    struct Settings {
        float threshold = 0.7F;  ///< peaks up to here pass untouched
        float ceiling = 0.98F;   ///< no peak gets beyond this
        float releaseSeconds = 0.15F;

        /// None if the file is missing, damaged or asks for the impossible.
        static std::optional<Settings> load(const std::filesystem::path& file);
    };

    void process(std::span<float> stereo, const Settings& settings);

private:
    float envelope_ = 0;
};

}  // namespace platform
