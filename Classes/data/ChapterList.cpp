/*
 * Reads the chapter table once, on construction, and answers from memory. find and neededStages
 * share one lookup and differ only in their fallback.
 */
#include "data/ChapterList.h"

#include <iterator>

#include "data/Rows.h"

namespace orlena {
namespace {

constexpr int defaultNeededStages = 30;

Chapter readChapter(const platform::Value& row) {
    return {row["no"].asInt(), row["lv"].asInt(), row["map"].asInt(), row["clear"].asInt()};
}

}  // namespace

ChapterList::ChapterList(platform::Files& files)
    : chapters_(readRows(files.table("stage/list.plist"), readChapter)) {}

Chapter ChapterList::find(int world) const {
    const Chapter* chapter = lookUp(world);
    return chapter != nullptr ? *chapter : Chapter{};
}

int ChapterList::neededStages(int world) const {
    const Chapter* chapter = lookUp(world);
    return chapter != nullptr ? chapter->clear : defaultNeededStages;
}

// Walks the table backwards, so "latest first" rests on the rows being stored from the earliest
// chapter to the latest.
std::vector<Chapter> ChapterList::open(const Unlocks& unlocks) const {
    std::vector<Chapter> chapters;
    std::copy_if(chapters_.rbegin(), chapters_.rend(), std::back_inserter(chapters),
                 [&](const Chapter& chapter) { return unlocks.isWorldOpen(chapter.no); });
    return chapters;
}

const Chapter* ChapterList::lookUp(int world) const {
    // The last of several rows with the same number wins. The result points into chapters_, or is
    // null when nothing matches, which callers must check.
    return findLast(chapters_, [world](const Chapter& chapter) { return chapter.no == world; });
}

}  // namespace orlena
