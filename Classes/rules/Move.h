#pragma once

#include "rules/Cell.h"

namespace orlena {

/// The chosen number that stands for the eraser.
inline constexpr int eraser = 0;

/// What touching a cell with a chosen number does.
enum class Move {
    none,     ///< the cell is not the player's to change, or a drag has nothing to do there
    refused,  ///< a number on a crossed-out cell
    place,
    remove,
    toggleMark,
};

/// A tap places the number, takes the same number off again, and with the eraser crosses out an empty cell.
Move tapMove(const Cell& cell, int chosen);

/// A drag only paints: it never takes off the chosen number and never crosses out.
Move dragMove(const Cell& cell, int chosen);

/// Carries the move out. Returns the number that was placed or removed, or 0 when there was none.
int applyMove(Cell& cell, Move move, int chosen);

}  // namespace orlena
