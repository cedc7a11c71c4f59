#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace platform {

class PictureDecoder;
class Decoding;

/// A picture whose size is known at once and whose pixels are decoded by the time it is first drawn.
/// They are kept packed; a texture is made only of the size that is drawn, and only while it is drawn.
class Picture {
public:
    Picture(std::string name, std::filesystem::path file, Size size);
    explicit Picture(Image image);
    /// One whose pixels are lost, known only by the size that it should have.
    Picture(std::string name, Size size);

    /// A picture made in memory: rows from the top, four bytes (red, green, blue, straight alpha) a pixel.
    static std::shared_ptr<Picture> fromPixels(int width, int height,
                                               const std::vector<std::uint8_t>& pixels);

    /// Its asset name; empty for one made in memory.
    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    /// Whether it has no transparent pixel. False until it has been drawn.
    bool opaque() const { return opaque_; }

private:
    friend class PictureCache;
    friend class Renderer;

    struct Level {
        std::shared_ptr<Texture> texture;
        int idleFrames = 0;
    };

    /// Waits for the pixels. False for a file that turns out to be damaged.
    bool decode();
    /// The picture at a size that has been halved `level` times.
    const std::shared_ptr<Texture>& texture(const std::shared_ptr<SDL_Renderer>& renderer, std::size_t level);

    std::string name_;
    Size size_;
    std::shared_ptr<Decoding> decoding_;
    std::vector<Level> levels_;
    /// All outside this is clear.
    Rect content_;
    bool opaque_ = false;
    bool damaged_ = false;
};

/// Shares the pictures of the asset folder among the nodes that show them.
class PictureCache {
public:
    explicit PictureCache(std::filesystem::path assetFolder);
    ~PictureCache();

    /// From now on, pictures are decoded in the background as soon as they are found. A run that never draws
    /// leaves this off, and never decodes.
    void decodeAhead();

    /// A file that is absent, or whose header is damaged, is reported as missing at once, and gives a damaged
    /// picture of the size that the table of sizes has for it, or null when the table lacks it. One whose
    /// header is whole keeps that size, and is reported, and turns damaged, only if its pixels fail to
    /// decode.
    std::shared_ptr<Picture> find(std::string_view name);

    /// Frees what no node holds, and every texture. The director calls it in the dark between two scenes, so
    /// that the new one takes the old one's place in memory.
    void releaseUnused();

    /// Once a frame: frees the textures that have not been drawn for a while.
    void releaseIdleTextures();

private:
    /// What the table of sizes says of a picture. It is read when first needed, and reported when it is
    /// missing, holds a line that does not parse, or lists nothing; the lines that parse still count.
    std::optional<Size> listedSize(std::string_view name);

    std::filesystem::path assetFolder_;
    std::map<std::string, std::shared_ptr<Picture>, std::less<>> pictures_;
    std::optional<std::map<std::string, Size, std::less<>>> sizes_;
    std::unique_ptr<PictureDecoder> decoder_;
};

}  // namespace platform
