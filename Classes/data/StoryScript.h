#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/storage/Files.h"

namespace orlena {

/// Where and how a character stands while it speaks.
struct Pose {
    platform::Vec2 position;
    float scale = 0;
    bool flip = false;

    bool operator==(const Pose&) const = default;
};

/// A new place for a character who is on stage but not speaking.
struct MoveItem {
    int chara = 0;
    Pose pose;

    bool operator==(const MoveItem&) const = default;
};

/// What one tap of a story shows. An empty text or a 0 leaves that part of the scene as it is.
struct StoryLine {
    int no = 0;
    /// Empty for narration.
    std::string name;
    std::string text;
    std::string background;
    std::string music;
    std::string voice;
    int event = 0;
    /// The character who steps into the light, with its face and pose.
    int chara = 0;
    int face = 1;
    Pose pose;
    /// The others' new places, for `StoryScript::moveparser`.
    std::string move;
};

/// The lines of one story. A story without a table has none.
class StoryScript {
public:
    static StoryScript load(platform::Files& files, int story);

    StoryScript() = default;
    explicit StoryScript(const platform::Array& rows);

    /// In file order.
    const std::vector<StoryLine>& lines() const { return lines_; }
    /// How many taps the story takes, whatever numbers its lines carry.
    int length() const { return static_cast<int>(lines_.size()); }
    /// An empty line when none has that number.
    StoryLine line(int no) const;

    /// Reads a move string such as "a_2_1_160_260_0.5_0": items between commas, fields between underscores.
    static std::vector<MoveItem> moveparser(std::string_view move);
    /// The pieces between separators, empty ones included, without their spaces.
    static std::vector<std::string> parser(std::string_view text, std::string_view separator);
    /// What the field at a position of a move item is called; empty past the last.
    static std::string_view moveName(int position);

private:
    std::vector<StoryLine> lines_;
};

/// The picture that a line's `background` names.
std::string backgroundPicture(std::string_view name);

}  // namespace orlena
