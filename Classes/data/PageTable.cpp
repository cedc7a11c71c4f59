/*
 * Holds the page texts of one lesson, read once from a table whose name contains the lesson's
 * number.
 */
#include "data/PageTable.h"

#include <fmt/core.h>

#include "data/Rows.h"

namespace orlena {

PageTable::PageTable(platform::Files& files, const std::string& name)
    : pages_(readRows(files.table(name), [](const platform::Value& row) {
          return Page{row["no"].asInt(), row["str"].asString()};
      })) {}

PageTable PageTable::ofExplanation(platform::Files& files, int tutorial) {
    return {files, fmt::format("res/game/explanation/{}.plist", tutorial)};
}

PageTable PageTable::ofTips(platform::Files& files, int tip) {
    return {files, fmt::format("res/extra/tips/tp{}.plist", tip)};
}

std::string PageTable::text(int page) const {
    // Matches the stored number, not the position. size counts rows, so it equals the last page
    // number only if the rows run from 1 without gaps or repeats.
    const Page* entry = findLast(pages_, [page](const Page& candidate) { return candidate.no == page; });
    return entry ? entry->text : "";
}

}  // namespace orlena
