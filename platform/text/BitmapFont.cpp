/*
 * Parses a font description line by line into a table of glyphs, dividing lengths by the size on
 * the `info` line so that they fit any text size. Order matters: that line has to come first, and
 * `common` before the characters, whose boxes are measured from the line height. Lookups
 * afterwards only read the table.
 */
#include "platform/text/BitmapFont.h"

#include "platform/base/Log.h"
#include "platform/text/Utf8.h"

#include <charconv>
#include <fstream>

namespace platform {
namespace {

/// What follows " key=" in `line`, up to the next space and without its quotes.
std::string_view field(std::string_view line, std::string_view key) {
    // The space and the equals sign pin the whole key, so `x` does not match `xoffset`; the 2
    // below skips both.
    const std::size_t start = line.find(fmt::format(" {}=", key));
    if (start == std::string_view::npos) return {};
    line.remove_prefix(start + key.size() + 2);
    if (line.starts_with('"')) line.remove_prefix(1);
    return line.substr(0, line.find_first_of("\" "));
}

int number(std::string_view line, std::string_view key) {
    const std::string_view text = field(line, key);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

BitmapFont::BitmapFont(const std::filesystem::path& assetFolder, const std::string& name) : name_(name) {
    std::ifstream in(assetFolder / name);
    int size = 0;
    int listed = 0;
    int read = 0;
    bool cut = false;
    for (std::string line; std::getline(in, line);) {
        // A file that was cut short ends in the middle of a line, whose numbers may be cut short too.
        if (in.eof()) {
            cut = true;
            break;
        }
        if (line.starts_with("info ")) size = number(line, "size");
        // Stops at once unless the first line gives a positive size, which `ems` divides by.
        if (size <= 0) break;

        const auto ems = [&](std::string_view key) {
            return static_cast<float>(number(line, key)) / static_cast<float>(size);
        };
        if (line.starts_with("common ")) {
            lineHeight_ = ems("lineHeight");
        } else if (line.starts_with("page ")) {
            // The picture is named relative to the description: "fonts/game.fnt" with file
            // "game.png" gives "fonts/game.png".
            page_ = std::filesystem::path(name).replace_filename(field(line, "file"));
        } else if (line.starts_with("chars ")) {
            listed = number(line, "count");
        } else if (line.starts_with("char ")) {
            ++read;
            // Turns a distance down from the line's top into one up from its middle: at size 64,
            // line height 80, yoffset 10 and height 56 give 0.625 - 0.15625 - 0.875 = -0.40625.
            const float bottom = lineHeight_ / 2 - ems("yoffset") - ems("height");
            glyphs_[number(line, "id")] = {.source = {{number(line, "x"), number(line, "y")},
                                                      {number(line, "width"), number(line, "height")}},
                                           .box = {{ems("xoffset"), bottom}, {ems("width"), ems("height")}},
                                           .advance = ems("xadvance")};
        }
    }
    if (page_.empty()) glyphs_.clear();
    // Without a count `listed` stays 0, and the last test cannot fail the file.
    if (glyphs_.empty() || cut || read < listed) reportMissing("font", name);
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::advance(char32_t character) {
    if (const Glyph* found = glyph(character)) return found->advance;
    // An empty font was already reported as a whole by the constructor.
    if (!glyphs_.empty()) reportMissing("glyph", fmt::format("{} of {}", encodeUtf8({&character, 1}), name_));
    return 0;
}

}  // namespace platform
