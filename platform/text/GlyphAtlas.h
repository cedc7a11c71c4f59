#pragma once

#include <compare>
#include <map>
#include <memory>

#include "platform/render/Texture.h"
#include "platform/text/Typeface.h"

namespace platform {

class Renderer;

/// Rasterised glyphs, packed in rows into one texture. When that is full it starts afresh, so its memory is
/// bounded however many texts and sizes go by. It grows only for a display that needs it.
class GlyphAtlas {
public:
    /// Larger glyphs are to be drawn enlarged.
    static constexpr float largestEm = 320;

    struct Key {
        const Typeface* typeface = nullptr;
        char32_t character = 0;
        float emPixels = 0;
        float growthPixels = 0;
        /// Only the rim that growing adds.
        bool hollow = false;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Rect source;  ///< In the texture.
        Rect box;     ///< In pixels from the pen on the baseline, y upwards.
    };

    /// The entry, and the texture that it is in, are good until the next call.
    const Entry& find(Renderer& renderer, const Key& key);
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    Entry add(Renderer& renderer, const GlyphMask& mask);
    void startAfresh(Renderer& renderer);

    std::shared_ptr<Texture> texture_;
    std::map<Key, Entry> entries_;
    int side_ = 1024;
    long startFrame_ = 0;
    int nextX_ = 0;
    int rowY_ = 0;
    int rowHeight_ = 0;
};

}  // namespace platform
