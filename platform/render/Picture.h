#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

namespace platform {

/// A picture whose size is known at once and whose pixels are decoded when it is first drawn.
class Picture {
public:
    /// A picture made in memory: rows from the top, four bytes (red, green, blue, straight alpha) a pixel.
    static std::shared_ptr<Picture> fromPixels(int width, int height, std::vector<std::uint8_t> pixels);

    /// Its asset name; empty for one made in memory.
    const std::string& name() const { return name_; }
    Size size() const { return size_; }

private:
    std::string name_;
    Size size_;
};

/// Shares the pictures of the asset folder among the nodes that show them.
class PictureCache {
public:
    explicit PictureCache(std::filesystem::path assetFolder);

    /// Null, and reported as missing, when the file is absent or damaged.
    std::shared_ptr<Picture> find(std::string_view name);

    /// Frees what no node holds. The director calls it at the end of a scene change.
    void releaseUnused();
};

}  // namespace platform
