#pragma once

#include <functional>

#include "rules/Encoding.h"

namespace orlena {

/// Draws a whole number from `lowest` to `highest`, both included.
using RandomInt = std::function<int(int lowest, int highest)>;

/// One of the eight ways to lay a square pattern down.
struct ExtraRotation {
    /// Quarter turns anticlockwise, 0 to 3.
    int turns = 0;
    /// Swaps top and bottom, unless `mirrorColumns` is set too.
    bool mirrorRows = false;
    /// Swaps left and right.
    bool mirrorColumns = false;

    static ExtraRotation draw(const RandomInt& random);

    /// Where `pos` goes on a square whose last row and column is `last`.
    GridPos changePoint(GridPos pos, int last) const;
};

/// The highest number of an extra board.
inline constexpr int extraLevel = 3;

/// A fresh puzzle from a pattern, whose `target` and `answer` name places only: the pattern is turned and
/// mirrored, the answer's numbers are drawn, and the targets follow from them.
Board makeExtraBoard(const BoardStrings& pattern, int size, const RandomInt& random);
/// The same, laid down as `rotation` says.
Board layExtraBoard(const BoardStrings& pattern, int size, ExtraRotation rotation, const RandomInt& random);

/// Whether every puzzle that the pattern can give leaves a seal to meet, shows every seal, and lets the
/// player place each number of its answer. The cell string is not turned with the places, so one laying
/// may put a seal or a number of the answer on a cell that does not take it while another does not.
bool isPlayablePattern(const BoardStrings& pattern, int size);

}  // namespace orlena
