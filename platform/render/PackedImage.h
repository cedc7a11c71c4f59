#pragma once

#include <vector>

#include "platform/render/Image.h"

namespace platform {

class Texture;

/// Pixels kept small until they are needed. They unpack about ten times as fast as a PNG decodes, which is
/// fast enough to do in the frame that first shows them.
class PackedImage {
public:
    /// Adds rows at the bottom.
    void append(const Image& strip);

    int width() const { return width_; }
    int height() const { return height_; }
    void unpackInto(Texture& texture) const;

private:
    struct Strip {
        int top = 0;
        int rows = 0;
        std::vector<char> bytes;
    };

    std::vector<Strip> strips_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace platform
