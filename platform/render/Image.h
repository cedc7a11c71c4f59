#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

/// Pixels in memory, rows from the top, each 0xAARRGGBB. The colours are premultiplied by alpha, so that
/// filtering never drags the colour of a transparent pixel into an edge.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    /// All transparent.
    Image(int columns, int rows);

    /// From four bytes (red, green, blue, straight alpha) a pixel.
    static Image fromRgba(int columns, int rows, const std::uint8_t* bytes);

    /// Decodes a PNG or JPEG file and hands it over from the top, `rows` at a time, so that a large picture
    /// is never in memory twice. Nothing is handed over of a damaged one.
    static void loadInStrips(const std::filesystem::path& file, int rows,
                             const std::function<void(Image)>& take);

    /// The size of a PNG or JPEG file, from its header alone.
    static std::optional<Size> measure(const std::filesystem::path& file);

    bool savePng(const std::filesystem::path& file) const;

    std::uint32_t& at(int x, int y) { return pixels[index(x, y)]; }
    std::uint32_t at(int x, int y) const { return pixels[index(x, y)]; }
    Color colorAt(int x, int y) const;
    bool opaque() const;
    /// The smallest rectangle, measured from the top left, that holds every pixel which is not clear.
    Rect content() const;

    /// Half as wide and high (rounded up), each pixel the mean of four.
    Image halved() const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

}  // namespace platform
