#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/storage/Files.h"
#include "rules/Board.h"
#include "rules/ClearGrade.h"
#include "rules/Progression.h"

namespace orlena {

/// What is remembered of a stage that has been cleared or skipped.
struct StageRecord {
    int no = 0;
    int lv = 0;
    int map = 0;
    /// The best ever reached.
    ClearGrade grade = ClearGrade::NONE;
    /// The fewest magics of a clear; none for a stage that was only skipped.
    std::optional<int> fewestMagics;
    /// The numbers of that clear, as answer chunks.
    std::string answer;
    int timesPlayed = 0;

    /// `fewestMagics` as the previews show it: empty when there is none.
    std::string bestText() const { return fewestMagics ? std::to_string(*fewestMagics) : ""; }
};

/// One chapter's save file. It is read on construction and written whole by each `record` call.
class ChapterProgress {
public:
    ChapterProgress(platform::Files& files, const std::filesystem::path& saveDir, int world);

    /// None for a stage that was never finished.
    std::optional<StageRecord> find(int stage) const;
    int finishedCount() const { return static_cast<int>(records_.size()); }

    /// Records a clear with the numbers that stand on `board`.
    void recordClear(const StageSelection& selection, const Board& board);
    void recordSkip(const StageSelection& selection);

private:
    /// Moves the stage's record, new if need be, to the end and counts one more play at `grade`.
    StageRecord& countPlay(const StageSelection& selection, ClearGrade grade);
    void save() const;

    platform::Files* files_;
    std::filesystem::path path_;
    std::vector<StageRecord> records_;
};

}  // namespace orlena
