#include "platform/render/PictureDecoder.h"

#include <SDL_image.h>

namespace platform {
namespace {

/// Down to a quarter, which serves scales down to an eighth. Anything smaller is on its way in or out.
constexpr int levelCount = 3;

/// Halves evenly, and stays in the processor's cache.
constexpr int stripRows = 32;

}  // namespace

Decoding::Decoding(Image image) {
    std::call_once(once_, [&] { append(std::move(image)); });
}

void Decoding::append(Image strip) {
    result_.opaque = result_.opaque && strip.opaque();
    result_.levels.resize(levelCount);
    Rect content = strip.content();
    content.origin.y += static_cast<float>(result_.levels.front().height());
    result_.content = result_.content.joined(content);
    for (PackedImage& level : result_.levels) {
        level.append(strip);
        strip = strip.halved();
    }
}

const Decoding::Result& Decoding::result() {
    std::call_once(
        once_, [this] { Image::loadInStrips(file_, stripRows, std::bind_front(&Decoding::append, this)); });
    return result_;
}

PictureDecoder::PictureDecoder() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // Left to the first load, two threads might do it at once.
    worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

void PictureDecoder::add(std::weak_ptr<Decoding> decoding) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(decoding));
    added_.notify_one();
}

void PictureDecoder::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (added_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
        const auto decoding = queue_.front().lock();
        queue_.pop_front();
        lock.unlock();
        if (decoding) decoding->result();
        lock.lock();
    }
    SDL_TLSCleanup();  // SDL keeps the last error of each thread, and frees it only for threads of its own.
}

}  // namespace platform
