#include "platform/text/GlyphAtlas.h"

#include <utility>

#include "platform/render/Renderer.h"

namespace platform {
namespace {

/// Room for the fullest screen's glyphs on a 4K display.
constexpr int largestSide = 2048;

/// Filling up again within so many frames means that what is on screen does not fit.
constexpr int hastyFrames = 3;

/// The clear pixels around a glyph. The inner one is drawn with it, so that its edge can fade out; the
/// outer one keeps filtering away from its neighbours.
constexpr int margin = 2;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::find(Renderer& renderer, const Key& key) {
    if (!texture_ || texture_->handle() == nullptr) startAfresh(renderer);
    if (const auto known = entries_.find(key); known != entries_.end()) return known->second;

    GlyphMask mask = key.typeface->rasterise(key.character, key.emPixels, key.growthPixels);
    if (key.hollow) mask.hollowOut(key.typeface->rasterise(key.character, key.emPixels, 0));
    const Entry entry = add(renderer, mask);
    return entries_[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::add(Renderer& renderer, const GlyphMask& mask) {
    if (mask.coverage.empty() || std::max(mask.width, mask.height) + 2 * margin > side_) return {};

    Image image(mask.width + 2 * margin, mask.height + 2 * margin);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            image.at(x + margin, y + margin) = mask.coverage[y * mask.width + x] * 0x01010101U;
        }
    }

    if (nextX_ + image.width > side_) {
        nextX_ = 0;
        rowY_ += std::exchange(rowHeight_, 0);
    }
    if (rowY_ + image.height > side_) {
        if (renderer.frameCount() - startFrame_ < hastyFrames) side_ = largestSide;
        startAfresh(renderer);
    }
    texture_->write(image, nextX_, rowY_);

    const Size drawn{mask.width + 2, mask.height + 2};
    const Entry entry{.source = {{nextX_ + margin - 1, rowY_ + margin - 1}, drawn},
                      .box = {{mask.left - 1, mask.top - mask.height - 1}, drawn}};
    nextX_ += image.width;
    rowHeight_ = std::max(rowHeight_, image.height);
    return entry;
}

/// With a new texture, since glyphs of the old one may still be waiting to be drawn.
void GlyphAtlas::startAfresh(Renderer& renderer) {
    texture_ = renderer.makeTexture(side_, side_);
    startFrame_ = renderer.frameCount();
    entries_.clear();
    nextX_ = rowY_ = rowHeight_ = 0;
}

}  // namespace platform
