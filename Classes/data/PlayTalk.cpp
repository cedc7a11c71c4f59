/*
 * Loads the lines spoken in play and in tutorials and finds single ones by number, giving a
 * default line when the search fails. findTalkLine loads its table on each call, while
 * findTutorialLine searches lines that the caller has loaded.
 */
#include "data/PlayTalk.h"

#include <fmt/core.h>

#include "data/Rows.h"

namespace orlena {

std::vector<TalkLine> loadTalkLines(platform::Files& files) {
    return readRows(files.table("res/game/voice/g.plist"), [](const platform::Value& row) {
        return TalkLine{row["voice"].asInt(), row["str"].asString(), row["face"].asInt()};
    });
}

TalkLine findTalkLine(platform::Files& files, int voice) {
    // Kept in a local because found points into it; the line is copied out on return.
    const auto lines = loadTalkLines(files);
    const TalkLine* found = findLast(lines, [voice](const TalkLine& line) { return line.voice == voice; });
    return found != nullptr ? *found : TalkLine{};
}

std::vector<TutorialLine> loadTutorialLines(platform::Files& files, int tutorial) {
    platform::Array rows = files.table(fmt::format("res/tutorial/{}.plist", tutorial));
    // Has to come before the conversion, since a blank number can no longer be recognised once it
    // is an int. The rows are a copy, so the erasing affects only this call.
    std::erase_if(rows, [](const platform::Value& row) { return row["no"].asString().empty(); });
    return readRows(rows, [](const platform::Value& row) {
        return TutorialLine{row["no"].asInt(), row["name"].asString(), row["str"].asString(),
                            row["voice"].asInt()};
    });
}

TutorialLine findTutorialLine(const std::vector<TutorialLine>& lines, int no) {
    const TutorialLine* found = findLast(lines, [no](const TutorialLine& line) { return line.no == no; });
    return found != nullptr ? *found : TutorialLine{};
}

}  // namespace orlena
