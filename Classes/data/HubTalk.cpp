/*
 * Loads what a character says in the home room from the table that carries the character's number,
 * leaving out lines without text.
 */
#include "data/HubTalk.h"

#include <fmt/core.h>

#include "data/Rows.h"

namespace orlena {

std::vector<HubTalkLine> loadHubTalk(platform::Files& files, int character) {
    auto lines = readRows(
        files.table(fmt::format("res/chara/talk/{}.plist", character)), [](const platform::Value& row) {
            // A time that reads as the integer 0 is replaced by the usual 3 seconds.
            return HubTalkLine{
                .no = row["no"].asInt(),
                .text = row["str"].asString(),
                .story = row["story"].asInt(),
                .face = row["face"].asInt(),
                .voice = row["voice"].asInt(),
                .seconds = row["time"].asInt() == 0 ? HubTalkLine::usualSeconds : row["time"].asFloat()};
        });
    std::erase_if(lines, [](const HubTalkLine& line) { return line.text.empty(); });
    return lines;
}

}  // namespace orlena
