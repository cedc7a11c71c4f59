/*
 * Opens a font on its first request and hands out the same one after that.
 */
#include "platform/text/Fonts.h"

#include "platform/base/Log.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/OutlineFont.h"

namespace platform {

Font& Fonts::get(const std::string& name) {
    std::unique_ptr<Font>& font = fonts_[name];
    if (font) return *font;

    if (name.ends_with(".fnt")) {
        font = std::make_unique<BitmapFont>(assetFolder_, name);
    } else {
        const std::string path = name.ends_with(".ttf") ? name : fmt::format("fonts/{}.ttf", name);
        // The font keeps references to both typefaces, which hold because a `std::map` does not
        // move its elements.
        font = std::make_unique<OutlineFont>(typeface(path), typeface("fonts/fallback.ttf"));
    }
    return *font;
}

const Typeface& Fonts::typeface(const std::string& path) {
    const Typeface& found = typefaces_.try_emplace(path, assetFolder_ / path).first->second;
    if (!found.loaded()) reportMissing("font", path);
    return found;
}

}  // namespace platform
