/*
 * Reads tables of boards and answers lookups by number and, where asked, by level. The entries
 * keep their encoded strings; decoding, or making an extra puzzle, happens only when a board is
 * requested. Stages and tutorials go through lookup() to decodeBoard, while extra patterns must
 * first pass playablePattern(). The export at the end writes the same keys that the constructor
 * reads, so its result can be loaded as a table.
 */
#include "data/StageTable.h"

#include <algorithm>

#include "data/Rows.h"
#include "platform/base/Log.h"

namespace orlena {
namespace {

std::string chapterTableName(int world) {
    return fmt::format("stage/{}.plist", world);
}

/// A board that is solved before the first move, with no seal or with every seal met, would clear at once.
std::optional<Board> sealed(Board board) {
    if (board.isSolved()) return std::nullopt;
    return board;
}

}  // namespace

StageTable::StageTable(platform::Files& files, const std::string& name) {
    for (const platform::Value& row : files.table(name)) {
        // Entries with `sts` below 1 are out of play and never reach `entries_`, so no lookup,
        // size or round of the table counts them.
        if (row["sts"].asInt() < 1) continue;
        entries_.push_back({row["No"].asInt(),
                            row["lv"].asInt(),
                            {row["stage"].asString(), row["special"].asString(), row["target"].asString(),
                             row["answer"].asString()}});
    }
}

StageTable StageTable::ofChapter(platform::Files& files, int world) {
    return {files, chapterTableName(world)};
}

StageTable StageTable::ofTutorials(platform::Files& files) {
    return {files, "res/tutorial/tutorial.plist"};
}

StageTable StageTable::ofExtra(platform::Files& files, int size) {
    return {files, fmt::format("stage/extra/{}.plist", size)};
}

bool StageTable::chapterExists(const platform::Files& files, int world) {
    return files.assetExists(chapterTableName(world));
}

std::optional<BoardStrings> StageTable::lookup(int no, std::optional<int> lv) const {
    // Without `lv` the last entry with this number wins, whatever its level.
    const StageEntry* found = findLast(
        entries_, [&](const StageEntry& entry) { return entry.no == no && (!lv || entry.lv == *lv); });
    if (found == nullptr) return std::nullopt;
    return found->board;
}

std::optional<Board> StageTable::playable(int no, std::optional<int> lv) const {
    const auto strings = lookup(no, lv);
    if (!strings) return std::nullopt;
    return sealed(decodeBoard(*strings));
}

std::optional<BoardStrings> StageTable::playablePattern(int no, int size) const {
    auto pattern = lookup(no);
    if (pattern && !isPlayablePattern(*pattern, size)) pattern.reset();
    return pattern;
}

std::optional<Board> StageTable::playableExtra(int no, int size, const RandomInt& random) const {
    const auto pattern = playablePattern(no, size);
    // The pattern is checked before this point, so a refused one uses up no random numbers.
    if (!pattern) return std::nullopt;
    return makeExtraBoard(*pattern, size, random);
}

// With the numbers 2, 5 and 9, 5 leads to 9, and 9 goes back round to 2. An empty table gives 1.
// Zero can stand for "none yet" in both variables because numbers below 1 are skipped.
int StageTable::extraAfter(int no) const {
    int later = 0;
    int lowest = 0;
    for (const StageEntry& entry : entries_) {
        if (entry.no < 1) continue;
        if (entry.no > no && (later == 0 || entry.no < later)) later = entry.no;
        if (lowest == 0 || entry.no < lowest) lowest = entry.no;
    }
    return later != 0 ? later : std::max(lowest, 1);
}

std::optional<int> StageTable::nextPlayableExtra(int no, int size) const {
    // Once round, and back to where it began, is far enough to have tried every pattern.
    for (int tried = 0; tried <= this->size(); ++tried) {
        // `no` need not be in the table, which is why the loop allows one try more than there are
        // entries: from 9 in a table of 2 and 5, it tries 9, 2 and 5.
        if (playablePattern(no, size)) return no;
        platform::reportMissing("board", fmt::format("extra {} pattern {}", size, no));
        no = extraAfter(no);
    }
    return std::nullopt;
}

Board loadStage(platform::Files& files, const StageSelection& selection) {
    // A missing stage is not reported here: find() hands empty strings to the decoder.
    return decodeBoard(StageTable::ofChapter(files, selection.world).find(selection.stage, selection.lv));
}

bool exportStage(platform::Files& files, const Board& board, int no) {
    const BoardStrings strings = encodeBoard(board);
    // `sts` is 1 so that the constructor keeps the entry when the table is read back.
    const platform::Dictionary entry{{"sts", 1},
                                     {"No", std::max(no, 1)},
                                     {"stage", strings.stage},
                                     {"special", strings.special},
                                     {"target", strings.target},
                                     {"answer", strings.answer},
                                     {"lv", board.highestPlaced()}};
    const std::string path = files.writablePath() + "export.plist";
    if (!files.writeArray(path, platform::Array{platform::Value(entry)})) return false;
    platform::log("editor", "board exported to {}", path);
    return true;
}

}  // namespace orlena
