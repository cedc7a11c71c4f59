/*
 * Finds pictures by name, and turns their packed pixels into textures when they are drawn.
 * `PictureCache::find` measures a file and makes a `Picture` around a `Decoding`, which the
 * background decoder shares if there is one. `decode` must return true before `texture` is called,
 * since it sets up the levels that `texture` indexes. The two release methods drop textures but
 * keep the packed pixels of the pictures that stay, so a texture can be made again without
 * decoding.
 */
#include "platform/render/Picture.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "platform/base/Log.h"
#include "platform/render/PictureDecoder.h"

namespace platform {
namespace {

/// Lines of "NAME WIDTH HEIGHT", which the bake writes beside the pictures. A damaged file may have lost the
/// header that gives its size, and a picture keeps its size so that what is laid out by it still works.
constexpr std::string_view sizeTable = "sizes.txt";

}  // namespace

Picture::Picture(std::string name, std::filesystem::path file, Size size)
    : name_(std::move(name)), size_(size), decoding_(std::make_shared<Decoding>(std::move(file))) {}

Picture::Picture(Image image)
    : size_(image.width, image.height), decoding_(std::make_shared<Decoding>(std::move(image))) {}

// `decoding_` stays null here; `damaged_` keeps `decode` from touching it.
Picture::Picture(std::string name, Size size) : name_(std::move(name)), size_(size), damaged_(true) {}

// `pixels` must hold four bytes for each of `width` times `height` pixels.
std::shared_ptr<Picture> Picture::fromPixels(int width, int height, const std::vector<std::uint8_t>& pixels) {
    return std::make_shared<Picture>(Image::fromRgba(width, height, pixels.data()));
}

bool Picture::decode() {
    // The result is taken over once: afterwards either `levels_` has entries or `damaged_` is set,
    // so a damaged file is reported here only once.
    if (levels_.empty() && !damaged_) {
        levels_.resize(decoding_->result().levels.size());
        damaged_ = levels_.empty();
        // A result without levels still says opaque, its starting value, so damage has to be ruled
        // out first.
        opaque_ = !damaged_ && decoding_->result().opaque;
        content_ = decoding_->result().content;
        if (damaged_) reportMissing("picture", name_);
    }
    return !damaged_;
}

const std::shared_ptr<Texture>& Picture::texture(const std::shared_ptr<SDL_Renderer>& renderer,
                                                 std::size_t level) {
    auto& [texture, idleFrames] = levels_[level];
    // Each use starts the count again that `releaseIdleTextures` raises.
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
    // A damaged picture is found here too, and is not reported again. A name that ended in null is
    // not stored, so the next search measures and reports it afresh.
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;

    const std::filesystem::path file = assetFolder_ / name;
    std::shared_ptr<Picture> picture;
    if (const std::optional<Size> size = Image::measure(file)) {
        picture = std::make_shared<Picture>(std::string(name), file, *size);
        if (decoder_) decoder_->add(picture->decoding_);
    } else {
        reportMissing("picture", name);
        const std::optional<Size> listed = listedSize(name);
        if (!listed) return nullptr;
        picture = std::make_shared<Picture>(std::string(name), *listed);
    }
    return pictures_[picture->name()] = picture;
}

std::optional<Size> PictureCache::listedSize(std::string_view name) {
    if (!sizes_) {
        // Set before reading, so that even an absent table is read and reported only once.
        sizes_.emplace();
        std::ifstream in(assetFolder_ / sizeTable);
        bool damaged = false;
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            std::string listed;
            int width = 0;
            int height = 0;
            // Nothing but blanks may follow the height: "a.png 64 32" counts, while "a.png 64 32
            // x", "a.png 64 0" and an empty line mark the table as damaged.
            if (fields >> listed >> width >> height && width > 0 && height > 0 && (fields >> std::ws).eof()) {
                sizes_->insert_or_assign(std::move(listed), Size{width, height});
            } else {
                damaged = true;
            }
        }
        // A line that does not parse, or a table that lists nothing, leaves some pictures without their size.
        if (damaged || sizes_->empty()) reportMissing("table", sizeTable);
    }
    const auto found = sizes_->find(name);
    return found == sizes_->end() ? std::nullopt : std::optional(found->second);
}

void PictureCache::releaseUnused() {
    // A count of 1 is the cache's own pointer.
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() == 1; });
    // The entries are blanked, not removed: with `levels_` empty, `decode` would take the picture
    // for one not yet decoded.
    for (const auto& entry : pictures_) std::ranges::fill(entry.second->levels_, Picture::Level{});
}

void PictureCache::releaseIdleTextures() {
    constexpr int patience = 10;
    for (const auto& entry : pictures_) {
        for (Picture::Level& level : entry.second->levels_) {
            // With a patience of 10, a texture goes at the eleventh call after its last use.
            if (level.texture && ++level.idleFrames > patience) level.texture.reset();
        }
    }
}

}  // namespace platform
