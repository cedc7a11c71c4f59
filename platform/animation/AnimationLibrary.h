#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// The animation projects that figures play, each known by its file's stem: "res/chara/1.ssbp" is "1".
class AnimationLibrary {
public:
    explicit AnimationLibrary(std::filesystem::path assetFolder);

    /// Registers a project file. Doing so again is harmless; a damaged file is reported and left out.
    void add(std::string_view file);
};

}  // namespace platform
