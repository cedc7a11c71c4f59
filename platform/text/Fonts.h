#pragma once

#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/Typeface.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace platform {

/// The fonts of an asset folder, each opened once and kept.
class Fonts {
public:
    explicit Fonts(std::filesystem::path assetFolder) : assetFolder_(std::move(assetFolder)) {}

    /// `name` is the asset path of a ".ttf" or ".fnt" file, or a bare name such as "arial" for
    /// "fonts/arial.ttf". A typeface that is absent or damaged is reported, and the fallback stands in.
    Font& get(const std::string& name);

    GlyphAtlas& atlas() { return atlas_; }

private:
    const Typeface& typeface(const std::string& path);

    std::filesystem::path assetFolder_;
    std::map<std::string, Typeface> typefaces_;
    std::map<std::string, std::unique_ptr<Font>> fonts_;
    GlyphAtlas atlas_;
};

}  // namespace platform
