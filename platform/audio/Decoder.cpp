/*
 * Decodes one clip through libsndfile, which reads the file by way of `FileWindow` callbacks.
 * `read` carries on where the last call ended and seeks only when asked for a different frame. A
 * seek from the clip's end first saves the sound that follows, and `blendSeam` fades it out over
 * the next reads.
 */
#include "platform/audio/Decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace platform {
namespace {

constexpr std::size_t seamFrames = 512;

/// Shows a clip's stretch of a file to libsndfile as if it were a whole file.
struct FileWindow {
    std::ifstream file;
    sf_count_t offset = 0;
    sf_count_t size = 0;
    sf_count_t cursor = 0;

    static FileWindow& of(void* self) { return *static_cast<FileWindow*>(self); }
    static sf_count_t length(void* self) { return of(self).size; }
    static sf_count_t tell(void* self) { return of(self).cursor; }

    static sf_count_t seek(sf_count_t distance, int whence, void* self) {
        FileWindow& window = of(self);
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? window.cursor : window.size;
        return window.cursor = std::clamp<sf_count_t>(origin + distance, 0, window.size);
    }

    static sf_count_t read(void* bytes, sf_count_t count, void* self) {
        FileWindow& window = of(self);
        // An earlier read that met the end of the file leaves flags set that would make this one
        // fail.
        window.file.clear();
        window.file.seekg(window.offset + window.cursor);
        // Stops at the clip's end, so that bytes of a neighbouring sound are not taken for this
        // one.
        window.file.read(static_cast<char*>(bytes), std::min(count, window.size - window.cursor));
        window.cursor += window.file.gcount();
        return window.file.gcount();
    }
};

}  // namespace

struct Decoder::Stream {
    FileWindow window;
    SF_INFO info{};
    // Declared after `window` so that it is closed first, while the window it refers to still
    // exists.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> sound{nullptr, sf_close};
    std::int64_t loopEnd = 0;
    std::int64_t nextFrame = 0;

    /// What would have followed the end of the loop, and the part of it that has yet to fade out.
    std::array<float, 2 * seamFrames> overrun{};
    std::span<const float> fading;

    /// Returns the part of `stereo` that it could fill.
    std::span<float> readOn(std::span<float> stereo) {
        const sf_count_t count = sf_readf_float(sound.get(), stereo.data(), std::ssize(stereo) / 2);
        nextFrame += count;
        stereo = stereo.first(2 * count);

        // Backwards, so that mono spreads in place.
        if (info.channels == 1) {
            // Mono frames a, b fill the first half of the buffer and become a, a, b, b. Going
            // forwards would overwrite b before it was copied.
            for (std::size_t index = stereo.size(); index-- > 0;) stereo[index] = stereo[index / 2];
        }
        return stereo;
    }

    bool jumpTo(std::int64_t frame) {
        // Must come before the seek, while the decoder still stands at the loop's end. A jump from
        // elsewhere drops any fade in progress.
        fading = nextFrame == loopEnd ? readOn(overrun) : std::span<float>();
        nextFrame = sf_seek(sound.get(), frame, SEEK_SET);
        return nextFrame == frame;
    }

    void blendSeam(std::span<float> stereo) {
        for (float& sample : stereo.first(std::min(stereo.size(), fading.size()))) {
            // The overrun's weight starts at 1 and falls with each sample left in `fading`. A
            // shorter overrun of 256 samples starts at 0.25.
            sample = std::lerp(sample, fading.front(), static_cast<float>(fading.size()) / (2 * seamFrames));
            fading = fading.subspan(1);
        }
    }
};

Decoder::Decoder(const Clip& clip) : stream_(std::make_unique<Stream>()) {
    Stream& stream = *stream_;
    stream.window = {std::ifstream(clip.file, std::ios::binary), clip.offset, clip.size};
    stream.loopEnd = clip.frames;
    SF_VIRTUAL_IO io{FileWindow::length, FileWindow::seek, FileWindow::read, nullptr, FileWindow::tell};
    stream.sound.reset(sf_open_virtual(&io, SFM_READ, &stream.info, &stream.window));
    // A failed open leaves the rate at 0 and is caught here too.
    if (stream.info.samplerate != sampleRate || stream.info.channels > 2) stream.sound.reset();
}

Decoder::~Decoder() = default;

std::int64_t Decoder::frames() const {
    return stream_->sound ? stream_->info.frames : 0;
}

bool Decoder::read(std::int64_t frame, std::span<float> stereo) {
    Stream& stream = *stream_;
    if (!stream.sound || (frame != stream.nextFrame && !stream.jumpTo(frame))) return false;
    // A short read counts as failure, though part of `stereo` may already be overwritten.
    if (stream.readOn(stereo).size() != stereo.size()) return false;
    stream.blendSeam(stereo);
    return true;
}

}  // namespace platform
