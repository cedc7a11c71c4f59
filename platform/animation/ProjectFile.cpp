/*
 * Turns the text of a project file into a `Project`, one record at a time. `parse` checks the
 * first line, then hands each line to `readRecord`, which picks a reader by its first word. The
 * readers append to the one project and look names up in what it holds so far, so the order of
 * records matters. A single bad record discards the whole project.
 */
#include "platform/animation/Project.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace platform {
namespace {

using Motion = Project::Motion;

std::istream& operator>>(std::istream& line, Rect& rect) {
    return line >> rect.origin.x >> rect.origin.y >> rect.size.width >> rect.size.height;
}

// Gives a position in `bones`, which stays valid because bones are only ever appended.
std::optional<std::size_t> findBone(const Project& project, std::string_view name) {
    const auto found = std::ranges::find(project.bones, name, &Project::Bone::name);
    if (found == project.bones.end()) return std::nullopt;
    return found - project.bones.begin();
}

bool readBone(Project& project, std::istream& line) {
    Project::Bone bone;
    std::string parent;
    line >> bone.name >> parent >> bone.pivot.x >> bone.pivot.y;
    // Looked up before the bone itself is added, so a parent has a lower index than its child and
    // no bone can be its own parent.
    bone.parent = findBone(project, parent);
    project.bones.push_back(bone);
    return line && (bone.parent || parent == "-");
}

bool readTrack(Project& project, std::istream& line) {
    static const std::map<std::string, float Motion::*> targets{{"x", &Motion::x},
                                                                {"y", &Motion::y},
                                                                {"turn", &Motion::turn},
                                                                {"lean", &Motion::lean},
                                                                {"scaleX", &Motion::scaleX},
                                                                {"scaleY", &Motion::scaleY},
                                                                {"opacity", &Motion::opacity}};

    std::string boneName;
    std::string channel;
    line >> boneName >> channel;
    const auto bone = findBone(project, boneName);
    if (!bone || !targets.contains(channel)) return false;

    Track track;
    // Skipping blanks after each pair keeps trailing spaces from counting as the start of another
    // key.
    do {
        Track::Key key;
        line >> key.frame >> key.value;
        // The first key may sit on frame 0, and later ones must rise strictly. With a length of
        // 60, keys at 0, 30 and 59 pass, while 60 fails. Before the timing record the length is 0,
        // so a track placed there is refused.
        const bool rising = track.keys.empty() ? key.frame >= 0 : key.frame > track.keys.back().frame;
        if (!line || !rising || key.frame >= static_cast<float>(project.length)) return false;
        track.keys.push_back(key);
    } while (!(line >> std::ws).eof());
    project.bones[*bone].channels.push_back({targets.at(channel), std::move(track)});
    return true;
}

bool readPart(Project& project, std::istream& line) {
    Project::Part part;
    std::string boneName;
    line >> part.name >> boneName >> part.animation >> part.source >> part.place;
    const auto bone = findBone(project, boneName);
    if (!line || !bone || (part.animation != "*" && !project.hasAnimation(part.animation))) return false;
    if (project.atlases.empty()) return false;
    part.atlas = project.atlases.size() - 1;
    // `belongsTo` takes an empty name to mean every animation.
    if (part.animation == "*") part.animation.clear();
    part.bone = *bone;
    project.parts.push_back(std::move(part));
    return true;
}

bool readRecord(Project& project, const std::string& text) {
    std::istringstream line{text};
    std::string kind;
    line >> kind;
    // A name that ends the line sets the stream's end flag but not its fail flag, so only failure
    // is tested.
    if (kind == "atlas") return !(line >> project.atlases.emplace_back()).fail();
    // Timing comes once, since the tracks are checked against it.
    if (kind == "timing") return project.length == 0 && line >> project.frameRate >> project.length;
    if (kind == "animation") return !(line >> project.animations.emplace_back()).fail();
    if (kind == "bone") return readBone(project, line);
    if (kind == "track") return readTrack(project, line);
    // An unknown word ends up here as false, and so does a blank line.
    return kind == "part" && readPart(project, line);
}

}  // namespace

std::optional<Project> Project::parse(std::string_view text) {
    std::istringstream lines{std::string{text}};
    std::string line;
    if (!std::getline(lines, line) || line != "figure 1") return std::nullopt;

    Project project;
    while (std::getline(lines, line) && line != "end") {
        if (!readRecord(project, line)) return std::nullopt;
    }
    // The loop also stops when the text runs out, so the last line tells a finished file from one
    // cut short.
    const bool whole = line == "end" && !project.animations.empty();
    if (!whole || project.frameRate <= 0 || project.length <= 0) return std::nullopt;
    return project;
}

}  // namespace platform
