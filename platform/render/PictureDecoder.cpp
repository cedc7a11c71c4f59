#include "platform/render/PictureDecoder.h"

#include <SDL_image.h>

namespace platform {
namespace {

/// Down to a quarter, which serves scales down to an eighth. Anything smaller is on its way in or out.
constexpr int halvings = 2;

}  // namespace

Decoding::Result Decoding::prepare(Image image) {
    Result result{.opaque = image.opaque()};
    result.levels.push_back(std::move(image));
    for (int halving = 0; halving < halvings; ++halving)
        result.levels.push_back(result.levels.back().halved());
    return result;
}

const Decoding::Result& Decoding::result() {
    std::call_once(once_, [this] {
        if (auto image = Image::load(file_)) result_ = prepare(std::move(*image));
    });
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
