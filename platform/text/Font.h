#pragma once

namespace platform {

/// What laying out a text needs to know of a font. Lengths are in ems: multiples of the text's size.
class Font {
public:
    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    virtual ~Font() = default;

    /// How far `character` moves the pen. One that the font lacks is reported as missing.
    virtual float advance(char32_t character) = 0;
    virtual float lineHeight() const = 0;
};

}  // namespace platform
