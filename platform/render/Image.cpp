/*
 * Turns picture files and raw bytes into premultiplied pixels, and answers questions about those
 * pixels. `measure` reads only the few header bytes that give a size, while `loadInStrips` decodes
 * the whole file through SDL_image and passes it on in pieces made by `fromRgba`. The other
 * methods work on pixels already in memory: they save them, look for transparency and clear
 * margins, or shrink them by half.
 */
#include "platform/render/Image.h"

#include "platform/render/Sdl.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>

#include "platform/storage/FileIo.h"

namespace platform {
namespace {

/// Larger than any texture that we could make; a header that says more is damaged.
constexpr std::uint32_t longestSide = 16384;

/// The markers with which every JPEG file begins and ends.
constexpr std::uint32_t jpegStart = 0xFFD8;
constexpr std::uint32_t jpegEnd = 0xFFD9;

/// Two channels of a pixel, with room between them for sums and products.
constexpr std::uint32_t evenChannels = 0x00FF00FF;

std::uint32_t mean(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    const auto channels = [&](int shift) {
        // Two channels are summed at once, each with 16 bits of room, where four times 255 needs
        // only 10. Adding 2 to each before the shift rounds to nearest: 255, 255, 255 and 0 sum to
        // 765, and 767 / 4 gives 191. The mask then drops the bits that the upper channel shifts
        // into the lower one's room.
        const std::uint32_t sum = (a >> shift & evenChannels) + (b >> shift & evenChannels) +
                                  (c >> shift & evenChannels) + (d >> shift & evenChannels);
        return ((sum + 0x00020002) >> 2 & evenChannels) << shift;
    };
    return channels(0) | channels(8);
}

std::optional<Size> plausibleSize(const std::istream& in, std::uint32_t width, std::uint32_t height) {
    // The stream comes by reference, so this also catches a failure in the last read, which the
    // callers make while passing the arguments.
    if (!in || std::min(width, height) == 0 || std::max(width, height) > longestSide) return std::nullopt;
    return Size{width, height};
}

std::optional<Size> measurePng(std::istream& in) {
    constexpr int sizeOffset = 16;
    in.seekg(sizeOffset);
    // Read in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated.
    const std::uint32_t width = readBigEndian(in, 4);
    return plausibleSize(in, width, readBigEndian(in, 4));
}

std::optional<Size> measureJpeg(std::istream& in) {
    // Walks from segment to segment until one holds the frame's size. At the end of the file `get`
    // gives no 0xFF, which ends the loop.
    while (in.get() == 0xFF) {
        const int marker = in.get();
        const std::uint32_t length = readBigEndian(in, 2);
        if (marker >= 0xC0 && marker <= 0xC2) {  // The start of a baseline, extended or progressive frame.
            in.ignore();
            const std::uint32_t height = readBigEndian(in, 2);
            return plausibleSize(in, readBigEndian(in, 2), height);
        }
        // The length counts its own two bytes, so a segment of length 16 has 14 left to skip.
        // Below 2, the unsigned subtraction would wrap round to a huge number.
        if (length < 2) break;
        in.ignore(length - 2);
    }
    return std::nullopt;
}

/// Whether a JPEG file lacks the marker that ends every whole one. Cut short, it would decode without
/// complaint, grey from where it ends.
bool cutShortJpeg(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (readBigEndian(in, 2) != jpegStart) return false;
    in.seekg(-2, std::ios::end);
    return readBigEndian(in, 2) != jpegEnd || !in;
}

}  // namespace

// `index(0, rows)` is the number of pixels. It reads `width`, which is therefore declared, and so
// set, before `pixels`.
Image::Image(int columns, int rows) : width(columns), height(rows), pixels(index(0, rows)) {}

std::optional<Size> Image::measure(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    switch (readBigEndian(in, 2)) {
        case 0x8950: return measurePng(in);
        case jpegStart: return measureJpeg(in);
        default: return std::nullopt;
    }
}

void Image::loadInStrips(const std::filesystem::path& file, int rows,
                         const std::function<void(Image)>& take) {
    if (cutShortJpeg(file)) return;
    SdlPointer<SDL_Surface> surface(IMG_Load(file.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return;
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    // The last strip takes what is left: 100 rows in strips of 32 give 32, 32, 32 and 4. `rows`
    // must be above 0, or the loop would never end.
    for (int top = 0; top < surface->h; top += rows) {
        take(fromRgba(surface->w, std::min(rows, surface->h - top),
                      bytes + std::ptrdiff_t{top} * surface->pitch));
    }
}

Image Image::fromRgba(int columns, int rows, const std::uint8_t* bytes) {
    Image image(columns, rows);
    for (std::uint32_t& pixel : image.pixels) {
        const std::uint32_t alpha = bytes[3];
        // Adding 127 rounds to nearest: 255 at alpha 128 gives 32767 / 255, which is 128.
        const auto scaled = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
        pixel = alpha << 24 | scaled(bytes[0]) << 16 | scaled(bytes[1]) << 8 | scaled(bytes[2]);
        bytes += bytesPerPixel;
    }
    return image;
}

bool Image::savePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels without copying them, so it must not outlive this image. SDL
    // asks for a pointer to non-const data, hence the cast.
    const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(pixels.data()), width, height, 32, width * bytesPerPixel, imageFormat));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

// The colour stays premultiplied, and the alpha is left out.
Color Image::colorAt(int x, int y) const {
    const auto channel = [pixel = at(x, y)](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
    return {channel(16), channel(8), channel(0)};
}

bool Image::opaque() const {
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
}

Rect Image::content() const {
    Rect box;
    for (int y = 0; y < height; ++y) {
        // Narrows the row from both ends. In a row of 0, 0, 5, 7, 0, `left` stops at 2 and `right`
        // at 4. Comparing the whole pixel with 0 is enough, since premultiplying makes every
        // channel of a clear pixel 0.
        int left = 0;
        int right = width;
        while (left < right && at(left, y) == 0) ++left;
        while (left < right && at(right - 1, y) == 0) --right;
        box = box.joined({{left, y}, {right - left, 1}});
    }
    return box;
}

Image Image::halved() const {
    Image half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            // With an odd width the last column counts twice: 5 columns become 3, and the third is
            // made from column 4 alone. The rows do the same through `below`.
            const int right = std::min(2 * x + 1, width - 1);
            half.at(x, y) = mean(at(2 * x, 2 * y), at(right, 2 * y), at(2 * x, below), at(right, below));
        }
    }
    return half;
}

}  // namespace platform
