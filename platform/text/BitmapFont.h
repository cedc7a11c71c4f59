#pragma once

#include "platform/base/Geometry.h"
#include "platform/text/Font.h"

#include <filesystem>
#include <string>
#include <unordered_map>

namespace platform {

/// A font whose glyphs are parts of one picture, described by a ".fnt" file of lines such as
///
///     info size=64
///     common lineHeight=80 base=64
///     page file="game.png"
///     chars count=95
///     char id=48 x=0 y=0 width=40 height=56 xoffset=1 yoffset=10 xadvance=42
///
/// where the count, if given, is that of the lines of characters, and every line ends in a line break.
class BitmapFont final : public Font {
public:
    struct Glyph {
        Rect source;  ///< In the picture's pixels, from its top left.
        Rect box;     ///< In ems, from the pen at the middle of the line.
        float advance = 0;
    };

    /// A file that is absent or unreadable gives a font without characters. One that was cut short keeps the
    /// characters that it holds whole; it is reported as damaged all the same.
    BitmapFont(const std::filesystem::path& assetFolder, const std::string& name);

    /// The picture's asset path.
    const std::string& page() const { return page_; }

    /// Null when the font lacks `character`.
    const Glyph* glyph(char32_t character) const;
    float advance(char32_t character) override;
    float lineHeight() const override { return lineHeight_; }

private:
    std::string name_;
    std::string page_;
    float lineHeight_ = 1;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace platform
