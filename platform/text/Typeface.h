#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace platform {

/// How much of each pixel a glyph covers, rows from the top.
struct GlyphMask {
    int left = 0;  ///< From the pen to the first column.
    int top = 0;   ///< From the baseline up to the first row.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    /// Takes out what `inner` covers fully.
    void hollowOut(const GlyphMask& inner);
};

/// One TrueType or OpenType file. Lengths are in ems unless they say pixels.
class Typeface {
public:
    /// A file that is absent or damaged gives a typeface without characters.
    explicit Typeface(const std::filesystem::path& file);

    bool loaded() const { return face_ != nullptr; }

    /// None when the typeface lacks `character`.
    std::optional<float> advance(char32_t character) const;

    /// The height of the capital letters.
    std::optional<float> capHeight() const;

    /// The glyph at `emPixels`, grown on every side by `growthPixels`.
    GlyphMask rasterise(char32_t character, float emPixels, float growthPixels) const;

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    bool loadGlyph(char32_t character, int flags) const;

    std::unique_ptr<FT_LibraryRec_, Closer> library_;
    std::unique_ptr<FT_FaceRec_, Closer> face_;
};

}  // namespace platform
