/*
 * Compresses each strip of pixels with LZ4 as a block of its own, and later unpacks the strips one
 * by one into a texture.
 */
#include "platform/render/PackedImage.h"

#include <lz4.h>

#include "platform/render/Sdl.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {

int bytesOf(const Image& image) {
    return image.width * image.height * bytesPerPixel;
}

}  // namespace

void PackedImage::append(const Image& strip) {
    std::vector<char> room(LZ4_compressBound(bytesOf(strip)));
    const int used = LZ4_compress_default(reinterpret_cast<const char*>(strip.pixels.data()), room.data(),
                                          bytesOf(strip), static_cast<int>(room.size()));
    // Copied out of `room`, which is sized for the worst case. All strips must have the same
    // width, as only one is kept.
    strips_.push_back({height_, strip.height, {room.begin(), room.begin() + used}});
    width_ = strip.width;
    height_ += strip.height;
}

void PackedImage::unpackInto(Texture& texture) const {
    Image rows;
    for (const Strip& strip : strips_) {
        // The buffer is reused while the strip height stays the same.
        if (rows.height != strip.rows) rows = Image(width_, strip.rows);
        LZ4_decompress_safe(strip.bytes.data(), reinterpret_cast<char*>(rows.pixels.data()),
                            static_cast<int>(strip.bytes.size()), bytesOf(rows));
        texture.write(rows, 0, strip.top);
    }
}

}  // namespace platform
