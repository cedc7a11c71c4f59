#include "platform/render/Picture.h"

#include "platform/base/Log.h"

namespace platform {
namespace {

/// Down to a quarter, which serves scales down to an eighth. Anything smaller is on its way in or out.
constexpr int halvings = 2;

}  // namespace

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

    std::optional<Image> image = file_.empty() ? madeInMemory_ : Image::load(file_);
    if (!image) {
        damaged_ = true;
        reportMissing("picture", name_);
        return false;
    }
    opaque_ = image->opaque();
    levels_.clear();
    for (int level = 0; level <= halvings; ++level) {
        if (level > 0) image = image->halved();
        levels_.push_back(
            std::make_shared<Texture>(renderer, image->width, image->height, Texture::Use::drawnFrom));
        levels_.back()->write(*image);
    }
    return true;
}

std::shared_ptr<Picture> PictureCache::find(std::string_view name) {
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;

    const std::filesystem::path file = assetFolder_ / name;
    const std::optional<Size> size = Image::measure(file);
    if (!size) {
        reportMissing("picture", name);
        return nullptr;
    }
    return pictures_[std::string(name)] = std::make_shared<Picture>(std::string(name), file, *size);
}

void PictureCache::releaseUnused() {
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace platform
