#include "platform/render/Picture.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/render/PictureDecoder.h"

namespace platform {

Picture::Picture(std::string name, std::filesystem::path file, Size size)
    : name_(std::move(name)), file_(std::move(file)), size_(size) {}

Picture::Picture(Image image)
    : madeInMemory_(std::move(image)), size_(madeInMemory_.width, madeInMemory_.height) {}

std::shared_ptr<Picture> Picture::fromPixels(int width, int height, const std::vector<std::uint8_t>& pixels) {
    return std::make_shared<Picture>(Image::fromRgba(width, height, pixels.data()));
}

bool Picture::upload(const std::shared_ptr<SDL_Renderer>& renderer) {
    if (damaged_) return false;
    if (!levels_.empty() && levels_.front()->belongsTo(renderer)) return true;

    const auto take = [&](const Decoding::Result& decoded) {
        opaque_ = decoded.opaque;
        levels_.clear();
        for (const Image& image : decoded.levels) {
            levels_.push_back(
                std::make_shared<Texture>(renderer, image.width, image.height, Texture::Use::drawnFrom));
            levels_.back()->write(image);
        }
    };
    if (decodingAhead_) {
        take(std::exchange(decodingAhead_, nullptr)->result());
    } else if (file_.empty()) {
        take(Decoding::prepare(madeInMemory_));
    } else {
        take(Decoding(file_).result());
    }

    damaged_ = levels_.empty();
    if (damaged_) reportMissing("picture", name_);
    return !damaged_;
}

PictureCache::PictureCache(std::filesystem::path assetFolder) : assetFolder_(std::move(assetFolder)) {}

PictureCache::~PictureCache() = default;

void PictureCache::decodeAhead() {
    decoder_ = std::make_unique<PictureDecoder>();
}

std::shared_ptr<Picture> PictureCache::find(std::string_view name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;

    const std::filesystem::path file = assetFolder_ / name;
    const std::optional<Size> size = Image::measure(file);
    if (!size) {
        reportMissing("picture", name);
        return nullptr;
    }
    const auto picture = std::make_shared<Picture>(std::string(name), file, *size);
    if (decoder_) {
        picture->decodingAhead_ = std::make_shared<Decoding>(file);
        decoder_->add(picture->decodingAhead_);
    }
    return pictures_[picture->name()] = picture;
}

void PictureCache::releaseUnused() {
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace platform
