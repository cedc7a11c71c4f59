#include "platform/audio/Decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <fstream>

namespace platform {
namespace {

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
        window.file.clear();
        window.file.seekg(window.offset + window.cursor);
        window.file.read(static_cast<char*>(bytes), std::min(count, window.size - window.cursor));
        window.cursor += window.file.gcount();
        return window.file.gcount();
    }
};

}  // namespace

struct Decoder::Stream {
    FileWindow window;
    SF_INFO info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> sound{nullptr, sf_close};
    std::int64_t nextFrame = 0;
};

Decoder::Decoder(const Clip& clip) : stream_(std::make_unique<Stream>()) {
    auto& [window, info, sound, nextFrame] = *stream_;
    window = {std::ifstream(clip.file, std::ios::binary), clip.offset, clip.size};
    SF_VIRTUAL_IO io{FileWindow::length, FileWindow::seek, FileWindow::read, nullptr, FileWindow::tell};
    sound.reset(sf_open_virtual(&io, SFM_READ, &info, &window));
    if (info.samplerate != sampleRate || info.channels > 2) sound.reset();
}

Decoder::~Decoder() = default;

std::int64_t Decoder::frames() const {
    return stream_->sound ? stream_->info.frames : 0;
}

bool Decoder::read(std::int64_t frame, std::span<float> stereo) {
    auto& [window, info, sound, nextFrame] = *stream_;
    if (!sound) return false;
    if (frame != nextFrame && sf_seek(sound.get(), frame, SEEK_SET) != frame) return false;

    const sf_count_t count = std::ssize(stereo) / 2;
    if (sf_readf_float(sound.get(), stereo.data(), count) != count) return false;
    nextFrame = frame + count;

    // Backwards, so that mono spreads in place.
    if (info.channels == 1) {
        for (std::size_t index = stereo.size(); index-- > 0;) stereo[index] = stereo[index / 2];
    }
    return true;
}

}  // namespace platform
