/*
 * Holds the records of one chapter's stages and writes the complete list back after each clear or
 * skip. Both go through countPlay, which merges the new play into the stage's old record;
 * recordClear then adds the answer if it is a new best. finishedCount is simply the number of
 * records, so a stage must not appear twice.
 */
#include "data/ChapterProgress.h"

#include <limits>

#include "data/Rows.h"
#include "rules/Encoding.h"

namespace orlena {
namespace {

StageRecord readRecord(const platform::Value& row) {
    return {.no = row["no"].asInt(),
            .lv = row["lv"].asInt(),
            .map = row["map"].asInt(),
            .grade = static_cast<ClearGrade>(row["clear"].asInt()),
            .fewestMagics = row.has("select") ? std::optional(row["select"].asInt()) : std::nullopt,
            .answer = row["answer"].asString(),
            .timesPlayed = row["play"].asInt()};
}

platform::Dictionary writeRecord(const StageRecord& record) {
    platform::Dictionary row{{"no", record.no},
                             {"lv", record.lv},
                             {"map", record.map},
                             {"clear", static_cast<int>(record.grade)},
                             {"play", record.timesPlayed}};
    // A row without "select" is how a stage that was only skipped is stored; readRecord turns the
    // missing key back into an empty fewestMagics.
    if (record.fewestMagics) {
        row["select"] = *record.fewestMagics;
        row["answer"] = record.answer;
    }
    return row;
}

}  // namespace

ChapterProgress::ChapterProgress(platform::Files& files, const std::filesystem::path& saveDir, int world)
    : files_(&files),
      path_(saveDir / (std::to_string(world) + ".plist")),
      records_(readRows(files.readArray(path_), readRecord)) {}

std::optional<StageRecord> ChapterProgress::find(int stage) const {
    const StageRecord* found = findLast(records_, [stage](const auto& record) { return record.no == stage; });
    return found != nullptr ? std::optional(*found) : std::nullopt;
}

void ChapterProgress::recordClear(const StageSelection& selection, const Board& board) {
    const int magics = board.magicCount();
    StageRecord& record = countPlay(selection, gradeOf(magics, board.answerCount()));
    // A count of 0 stands for "no best yet", so the editor's empty board must not replace a real one.
    const int best = record.fewestMagics.value_or(0);
    // With a best of 5, a clear with 4 replaces it, and one with 5 or 0 does not. With no best
    // yet, whatever count comes is stored, even 0.
    if (best == 0 || (magics > 0 && magics < best)) {
        record.fewestMagics = magics;
        record.answer = encodePlacedNumbers(board);
    }
    save();
}

void ChapterProgress::recordSkip(const StageSelection& selection) {
    countPlay(selection, ClearGrade::SKIPPED);
    save();
}

StageRecord& ChapterProgress::countPlay(const StageSelection& selection, ClearGrade grade) {
    // Starting from the old record lets a later skip keep the best count and answer of an earlier
    // clear.
    StageRecord record = find(selection.stage).value_or(StageRecord{.no = selection.stage});
    record.lv = selection.lv;
    record.map = selection.map;
    // Keeps the larger value, so a later play cannot lower the grade. This depends on the order of
    // the ClearGrade values.
    record.grade = std::max(record.grade, grade);
    if (record.timesPlayed < std::numeric_limits<int>::max()) ++record.timesPlayed;
    std::erase_if(records_, [&](const StageRecord& old) { return old.no == record.no; });
    // record is a copy, so erasing the old entry does not harm it. The returned reference leads
    // into records_ and holds only until that vector changes again.
    return records_.emplace_back(record);
}

void ChapterProgress::save() const {
    files_->writeArray(path_, writeRows(records_, writeRecord));
}

}  // namespace orlena
