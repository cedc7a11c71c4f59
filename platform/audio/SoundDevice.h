#pragma once

#include <cstdint>

namespace platform {

class Mixer;

/// The system's sound output, which pulls from a mixer on a thread of its own.
class SoundDevice {
public:
    /// Logs the reason if no device opens.
    explicit SoundDevice(Mixer& mixer);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    bool isOpen() const { return id_ != 0; }

private:
    bool started_;
    std::uint32_t id_ = 0;
};

}  // namespace platform
