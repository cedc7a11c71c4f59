/*
 * Opens the default sound device and lets its callback fill each buffer through `Mixer::render`.
 * The mixer must outlive the device, since the callback keeps a pointer to it.
 */
#include "platform/audio/SoundDevice.h"

#include <SDL.h>

#include "platform/audio/Mixer.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

/// About 21 ms: prompt enough for a button, long enough to open a few sounds in.
constexpr Uint16 bufferFrames = 1024;

void pull(void* mixer, Uint8* bytes, int count) {
    static_cast<Mixer*>(mixer)->render({reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

}  // namespace

SoundDevice::SoundDevice(Mixer& mixer) : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec wanted{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = bufferFrames,
                               .callback = pull,
                               .userdata = &mixer};
    // No changes to the format are allowed, so SDL converts for the hardware and `pull` gets what
    // was wanted.
    if (started_) id_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    if (isOpen()) {
        // A device opens paused, so the callbacks begin here.
        SDL_PauseAudioDevice(id_, 0);
    } else {
        log("audio", "no sound device, so the game is silent: {}", SDL_GetError());
    }
}

SoundDevice::~SoundDevice() {
    if (isOpen()) SDL_CloseAudioDevice(id_);
    // Balances a successful start, even if no device opened after it.
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
