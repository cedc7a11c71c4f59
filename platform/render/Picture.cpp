#include "platform/render/Picture.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/render/PictureDecoder.h"

namespace platform {

Picture::Picture(std::string name, std::filesystem::path file, Size size)
    : name_(std::move(name)), size_(size), decoding_(std::make_shared<Decoding>(std::move(file))) {}

Picture::Picture(Image image)
    : size_(image.width, image.height), decoding_(std::make_shared<Decoding>(std::move(image))) {}

std::shared_ptr<Picture> Picture::fromPixels(int width, int height, const std::vector<std::uint8_t>& pixels) {
    return std::make_shared<Picture>(Image::fromRgba(width, height, pixels.data()));
}

bool Picture::decode() {
    if (levels_.empty() && !damaged_) {
        levels_.resize(decoding_->result().levels.size());
        damaged_ = levels_.empty();
        opaque_ = !damaged_ && decoding_->result().opaque;
        content_ = decoding_->result().content;
        if (damaged_) reportMissing("picture", name_);
    }
    return !damaged_;
}

const std::shared_ptr<Texture>& Picture::texture(const std::shared_ptr<SDL_Renderer>& renderer,
                                                 std::size_t level) {
    auto& [texture, idleFrames] = levels_[level];
    idleFrames = 0;
    if (!texture || !texture->belongsTo(renderer)) {
        const PackedImage& pixels = decoding_->result().levels[level];
        texture =
            std::make_shared<Texture>(renderer, pixels.width(), pixels.height(), Texture::Use::drawnFrom);
        pixels.unpackInto(*texture);
    }
    return texture;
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
    if (decoder_) decoder_->add(picture->decoding_);
    return pictures_[picture->name()] = picture;
}

void PictureCache::releaseUnused() {
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
    for (const auto& entry : pictures_) std::ranges::fill(entry.second->levels_, Picture::Level{});
}

void PictureCache::releaseIdleTextures() {
    constexpr int patience = 10;
    for (const auto& entry : pictures_) {
        for (Picture::Level& level : entry.second->levels_) {
            if (level.texture && ++level.idleFrames > patience) level.texture.reset();
        }
    }
}

}  // namespace platform
