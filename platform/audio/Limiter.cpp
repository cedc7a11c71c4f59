/*
 * Reads limiter settings from key-value text and holds a stereo buffer under a ceiling by
 * following its peaks. The envelope lasts from call to call, so buffers must come in playing
 * order.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "platform/audio/Clip.h"

namespace platform {

std::optional<Limiter::Settings> Limiter::Settings::load(const std::filesystem::path& file) {
    std::ifstream text(file);
    Settings settings;
    for (std::string key; text >> key;) {
        float* value = key == "threshold" ? &settings.threshold
                       : key == "ceiling" ? &settings.ceiling
                       : key == "release" ? &settings.releaseSeconds
                                          : nullptr;
        if (value == nullptr || !(text >> *value) || *value <= 0) return {};
    }
    // A missing file ends the loop without reaching the end of the text, while an empty one
    // reaches it and yields the defaults.
    if (!text.eof() || settings.threshold >= settings.ceiling || settings.ceiling > 1) return {};
    return settings;
}

void Limiter::process(std::span<float> stereo, const Settings& settings) {
    const float release = std::exp(-1 / (settings.releaseSeconds * sampleRate));
    const float room = settings.ceiling - settings.threshold;
    for (std::size_t left = 0; left + 1 < stereo.size(); left += 2) {
        // One envelope for both channels keeps their balance. It jumps up at once and decays by
        // `release` per frame.
        envelope_ = std::max(
            {std::abs(stereo[left]), std::abs(stereo[left + 1]), envelope_ * release, settings.threshold});
        if (envelope_ == settings.threshold) continue;

        // With the defaults, an envelope of 0.98 gives 0.7 + 0.28 * tanh(1), about 0.91. As tanh
        // stays within 1, higher peaks only approach the ceiling.
        const float allowed = settings.threshold + room * std::tanh((envelope_ - settings.threshold) / room);
        for (float& sample : stereo.subspan(left, 2)) sample *= allowed / envelope_;
    }
}

}  // namespace platform
