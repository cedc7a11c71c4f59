/*
 * Turns the rows of a story's table into lines, and a line's move string into new poses for other
 * characters. Rows are read once, on construction; move strings stay as text until moveparser() is
 * called. It splits them at commas, then each item at underscores, and names the fields by
 * position so that poseIn() can read them just like a table row.
 */
#include "data/StoryScript.h"

#include <fmt/core.h>

#include <array>

#include "data/Rows.h"

namespace orlena {
namespace {

using platform::Value;

Pose poseIn(const Value& row, bool flip) {
    return {{row["x"].asFloat(), row["y"].asFloat()}, row["scale"].asFloat(), flip};
}

StoryLine readLine(const Value& row) {
    // A face of 0 is read as 1, the same face a default line has.
    const int face = row["face"].asInt();
    return {.no = row["no"].asInt(),
            .name = row["name"].asString(),
            .text = row["str"].asString(),
            .background = row["bg"].asString(),
            .music = row["bgm"].asString(),
            .voice = row["voice_no"].asString(),
            .event = row["event"].asInt(),
            .chara = row["chara"].asInt(),
            .face = face == 0 ? 1 : face,
            .pose = poseIn(row, row["flip"].asInt() != 0),
            .move = row["move"].asString()};
}

MoveItem readMoveItem(std::string_view item) {
    platform::Dictionary fields;
    // Position decides the meaning: in "a_2_1_160_260_0.5_0" the character is 2, at 160, 260 and
    // scale 0.5. Fields past the tenth all land under the empty key, which is never read.
    int position = 0;
    for (std::string& field : StoryScript::parser(item, "_")) {
        fields[std::string(StoryScript::moveName(position++))] = std::move(field);
    }
    const Value row(std::move(fields));
    return {row["chara"].asInt(), poseIn(row, row["flip"].asBool())};
}

}  // namespace

StoryScript StoryScript::load(platform::Files& files, int story) {
    return StoryScript(files.table(fmt::format("res/novel/{}.plist", story)));
}

StoryScript::StoryScript(const platform::Array& rows) : lines_(readRows(rows, readLine)) {}

StoryLine StoryScript::line(int no) const {
    const StoryLine* found = findLast(lines_, [no](const StoryLine& line) { return line.no == no; });
    return found != nullptr ? *found : StoryLine{};
}

std::vector<MoveItem> StoryScript::moveparser(std::string_view move) {
    std::vector<MoveItem> items;
    // parser() returns one empty piece for an empty text, which would become a move item of its
    // own.
    if (move.empty()) return items;
    for (const std::string& item : parser(move, ",")) items.push_back(readMoveItem(item));
    return items;
}

std::vector<std::string> StoryScript::parser(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        // Spaces go from inside a piece too, so "1 60" becomes "160".
        std::erase(pieces.emplace_back(text.substr(0, end)), ' ');
        // With no separator left, `end` is npos, which is beyond any size, so the piece just added
        // was the last. "a," still gives "a" and an empty piece.
        if (end >= text.size()) return pieces;
        // Steps over one character, so separators are one character long.
        text.remove_prefix(end + 1);
    }
}

std::string_view StoryScript::moveName(int position) {
    constexpr std::array names{"pic", "chara", "face", "x", "y", "scale", "flip", "out", "order", "color"};
    return position >= 0 && position < std::ssize(names) ? names[position] : "";
}

std::string backgroundPicture(std::string_view name) {
    return fmt::format("res/bg/{}.jpg", name);
}

}  // namespace orlena
