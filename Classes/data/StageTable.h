#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/storage/Files.h"
#include "rules/Encoding.h"
#include "rules/ExtraBoard.h"
#include "rules/Progression.h"

namespace orlena {

struct StageEntry {
    int no = 0;
    int lv = 0;
    BoardStrings board;
};

/// The entries in play of one table of boards: a chapter's stages, the tutorials or one size's extra
/// patterns.
class StageTable {
public:
    StageTable() = default;

    static StageTable ofChapter(platform::Files& files, int world);
    static StageTable ofTutorials(platform::Files& files);
    /// These are patterns for `makeExtraBoard`, not boards to decode.
    static StageTable ofExtra(platform::Files& files, int size);
    static bool chapterExists(const platform::Files& files, int world);

    const std::vector<StageEntry>& entries() const { return entries_; }
    int size() const { return static_cast<int>(entries_.size()); }
    /// The board numbered `no`, of level `lv` if one is given. None when the table lacks it.
    std::optional<BoardStrings> lookup(int no, std::optional<int> lv = std::nullopt) const;
    /// The same, with empty strings for none.
    BoardStrings find(int no, std::optional<int> lv = std::nullopt) const {
        return lookup(no, lv).value_or(BoardStrings{});
    }

    // A board that is solved before the first move, with no seal or with every seal met, is none.

    /// The board numbered `no`, of level `lv` if one is given, ready to play. None when the table lacks it or
    /// it is solved before the first move.
    std::optional<Board> playable(int no, std::optional<int> lv = std::nullopt) const;
    /// A fresh puzzle from the pattern numbered `no`, on a square of `size`. None when the table lacks the
    /// pattern or a puzzle from it could not be played, as when none of its seals lies on the square. It
    /// draws from `random` only for a puzzle that it gives.
    std::optional<Board> playableExtra(int no, int size, const RandomInt& random) const;
    /// The pattern that a run plays after the one numbered `no`: the next higher number in the table, or
    /// else the lowest from 1. So a run goes round a table that lacks some numbers.
    int extraAfter(int no) const;
    /// The first pattern from `no` on, going round the table as a run does, that `playableExtra` plays on a
    /// square of `size`. Each one passed over is reported. None when none can be played.
    std::optional<int> nextPlayableExtra(int no, int size) const;

private:
    StageTable(platform::Files& files, const std::string& name);
    /// The pattern numbered `no`, when it can be played on a square of `size`.
    std::optional<BoardStrings> playablePattern(int no, int size) const;

    std::vector<StageEntry> entries_;
};

/// A story stage, ready to play.
Board loadStage(platform::Files& files, const StageSelection& selection);

/// Writes the editor's board, with the placed numbers as its model answer, as a stage table of one entry in
/// the data folder, and logs where. The entry is in play, numbered `no` (1 when that is below 1), and its
/// level is the highest number placed. False when the writing fails.
bool exportStage(platform::Files& files, const Board& board, int no);

}  // namespace orlena
