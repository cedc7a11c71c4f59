#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Picture;
struct Project;

/// The animation projects that figures play, each known by its file's stem: "res/chara/1.ssbp" is "1".
class AnimationLibrary {
public:
    explicit AnimationLibrary(std::filesystem::path assetFolder) : assetFolder_(std::move(assetFolder)) {}

    /// Registers a project file. Doing so again is harmless; a damaged file is reported and left out.
    void add(std::string_view file);

    /// Null, and reported as missing, when no such project is registered.
    std::shared_ptr<const Project> find(std::string_view name) const;

private:
    std::filesystem::path assetFolder_;
    std::map<std::string, std::shared_ptr<const Project>, std::less<>> projects_;
    /// Decoding them takes several frames, and a character may enter at any moment.
    std::vector<std::shared_ptr<Picture>> atlases_;
};

}  // namespace platform
