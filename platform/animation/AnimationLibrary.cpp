/*
 * Parses each project file once and shares the result, read-only, under the file's stem. Files
 * must be added before figures look them up.
 */
#include "platform/animation/AnimationLibrary.h"

#include "platform/animation/Project.h"
#include "platform/base/Log.h"
#include "platform/base/Service.h"
#include "platform/render/Picture.h"
#include "platform/storage/FileIo.h"

namespace platform {

void AnimationLibrary::add(std::string_view file) {
    const std::filesystem::path path = assetFolder_ / file;
    const std::string name = path.stem().string();
    // Of two files with the same stem in different folders, the first one added stays.
    if (projects_.contains(name)) return;

    // An unreadable file is parsed as empty text.
    auto project = Project::parse(readFile(path).value_or(""));
    if (!project) return reportMissing("animation", file);
    // This has to come before the project is moved from.
    for (const auto& atlas : project->atlases) atlases_.push_back(service<PictureCache>().find(atlas));
    projects_[name] = std::make_shared<const Project>(std::move(*project));
}

std::shared_ptr<const Project> AnimationLibrary::find(std::string_view name) const {
    if (const auto found = projects_.find(name); found != projects_.end()) return found->second;
    reportMissing("animation", name);
    return nullptr;
}

}  // namespace platform
