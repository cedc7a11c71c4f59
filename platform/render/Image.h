#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

#include <cstdint>
#include <filesystem>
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

    /// Decodes a PNG or JPEG file.
    static std::optional<Image> load(const std::filesystem::path& file);

    /// The size of a PNG or JPEG file, from its header alone.
    static std::optional<Size> measure(const std::filesystem::path& file);

    bool savePng(const std::filesystem::path& file) const;

    std::uint32_t& at(int x, int y) { return pixels[index(x, y)]; }
    std::uint32_t at(int x, int y) const { return pixels[index(x, y)]; }
    Color colorAt(int x, int y) const;
    bool opaque() const;

    /// Half as wide and high (rounded up), each pixel the mean of four.
    Image halved() const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

}  // namespace platform
