/*
 * Opens a scalable font with FreeType, measures its characters in ems and rasterises them into
 * coverage masks. A file that cannot be opened, has no outlines or is found to be cut short leaves
 * no face, and measuring and rasterising then give empty results. Both load into the face's one
 * glyph slot, so a result is read or copied out before the next load.
 */
#include "platform/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/storage/FileIo.h"

namespace platform {
namespace {

// FreeType's 26.6 fixed point: 1.5 becomes 96.
FT_F26Dot6 inSixtyFourths(float pixels) {
    return std::lround(pixels * 64);
}

/// Renders `glyph` and frees it.
GlyphMask takeMask(FT_Glyph glyph) {
    GlyphMask mask;
    // On success this frees the outline and points `glyph` at the bitmap; on failure `glyph` is
    // unchanged. Either way one `FT_Done_Glyph` is due.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& bitmap = rendered->bitmap;
        mask = {rendered->left, rendered->top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
        for (std::ptrdiff_t y = 0; y < mask.height; ++y) {
            // Rows may be padded, so they are copied one by one to leave exactly `width` bytes for
            // each in `coverage`.
            const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
            mask.coverage.insert(mask.coverage.end(), row, row + mask.width);
        }
    }
    FT_Done_Glyph(glyph);
    return mask;
}

/// Whether a table that the file's directory lists lies beyond its end. FreeType opens some such files, and
/// fails only on the glyphs that were lost.
bool cutShort(const std::filesystem::path& file) {
    constexpr std::uint32_t collection = 0x74746366;  // "ttcf", whose directories lie elsewhere
    constexpr int searchHints = 6;                    // after the number of tables, before the first entry
    constexpr int placeInEntry = 8;                   // after the tag and the checksum
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const auto length = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);
    if (readBigEndian(in, 4) == collection) return false;
    const std::uint32_t tables = readBigEndian(in, 2);
    in.ignore(searchHints);
    for (std::uint32_t table = 0; table < tables; ++table) {
        in.ignore(placeInEntry);
        const std::uint64_t offset = readBigEndian(in, 4);
        const std::uint64_t size = readBigEndian(in, 4);
        // A failed read means that the directory itself is cut off. In 64 bits, the sum of two
        // 32-bit values cannot wrap round.
        if (!in || offset + size > length) return true;
    }
    return false;
}

}  // namespace

void GlyphMask::hollowOut(const GlyphMask& inner) {
    // Shifts from the inner mask's pixels to these: lefts of 0 and -3 and tops of 17 and 20 give 3
    // across and 3 down. The loops stay within the overlap.
    const int across = inner.left - left;
    const int down = top - inner.top;
    for (int y = std::max(0, -down); y < std::min(inner.height, height - down); ++y) {
        for (int x = std::max(0, -across); x < std::min(inner.width, width - across); ++x) {
            // Only full coverage is cleared, so the rim still lies under the inner glyph's soft
            // edge.
            if (inner.coverage[y * inner.width + x] == 255) coverage[(y + down) * width + x + across] = 0;
        }
    }
}

// This also destroys faces still open in the library, so a face has to be closed first.
void Typeface::Closer::operator()(FT_Library library) const {
    FT_Done_FreeType(library);
}

void Typeface::Closer::operator()(FT_Face face) const {
    FT_Done_Face(face);
}

Typeface::Typeface(const std::filesystem::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    library_.reset(library);

    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) return;
    face_.reset(face);
    if (!FT_IS_SCALABLE(face) || cutShort(file)) face_.reset();
}

bool Typeface::loadGlyph(char32_t character, int flags) const {
    // Index 0 is FreeType's answer for a character that the face lacks.
    const FT_UInt index = face_ ? FT_Get_Char_Index(face_.get(), character) : 0;
    return index != 0 && FT_Load_Glyph(face_.get(), index, flags) == 0;
}

std::optional<float> Typeface::advance(char32_t character) const {
    if (!loadGlyph(character, FT_LOAD_NO_SCALE)) return std::nullopt;
    // Unscaled metrics are in font units: 600 with 1000 to the em gives 0.6, whatever size was
    // last set.
    return static_cast<float>(face_->glyph->metrics.horiAdvance) / static_cast<float>(face_->units_per_EM);
}

std::optional<float> Typeface::capHeight() const {
    if (!loadGlyph(U'H', FT_LOAD_NO_SCALE)) return std::nullopt;
    return static_cast<float>(face_->glyph->metrics.horiBearingY) / static_cast<float>(face_->units_per_EM);
}

GlyphMask Typeface::rasterise(char32_t character, float emPixels, float growthPixels) const {
    // Unhinted, so that a text has one shape at every size and its outline fits it exactly.
    FT_Glyph glyph = nullptr;
    // Resolutions of 0 mean 72 dots per inch, at which a point is a pixel.
    if (!face_ || FT_Set_Char_Size(face_.get(), 0, inSixtyFourths(emPixels), 0, 0) != 0 ||
        !loadGlyph(character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face_->glyph, &glyph) != 0) {
        return {};
    }
    FT_Stroker stroker = nullptr;
    if (growthPixels > 0 && FT_Stroker_New(library_.get(), &stroker) == 0) {
        FT_Stroker_Set(stroker, inSixtyFourths(growthPixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph by its outer border, which is a filled, grown shape and not a ring.
        // If no stroker could be made, the glyph keeps its own shape.
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
        FT_Stroker_Done(stroker);
    }
    return takeMask(glyph);
}

}  // namespace platform
