#pragma once

#include <array>
#include <vector>

#include "rules/Cell.h"
#include "rules/Grid.h"

namespace orlena {

/// How much of the grid a board takes, for laying it out.
struct BoardExtent {
    /// The first column from 3 on that is all holes, or 7: the board is centred as one of this width.
    int columns = gridSize;
    /// Likewise for rows.
    int rows = gridSize;
    /// The last column or the last row is in use, so the cells must be drawn smaller.
    bool large = true;

    bool operator==(const BoardExtent&) const = default;
};

/// A puzzle and the state of play on it. It is a plain value: everything that follows from the cells is
/// computed when asked for, so nothing can go stale, and a copy is a snapshot. Lists run row by row.
class Board {
public:
    Cell& operator[](GridPos pos) { return cells_[pos.index()]; }
    const Cell& operator[](GridPos pos) const { return cells_[pos.index()]; }

    std::vector<GridPos> targets() const;
    /// The sum of the values around `pos`.
    int checkAroundNum(GridPos pos) const;
    /// What a target still lacks; negative when its neighbours give too much.
    int remainder(GridPos target) const;
    int satisfiedCount() const;
    /// Every target is met. A board without targets is solved.
    bool isSolved() const;

    /// The magics in use. Counted by value, not by placed number: a minus cell brought to 0 is free.
    int magicCount() const;
    /// The magics of the model answer.
    int answerCount() const;
    /// The cells of the model answer that no hint has revealed yet.
    std::vector<GridPos> hintsLeft() const;
    int revealedCount() const;
    int highestPlaced() const;

    BoardExtent extent() const;

    /// Takes off every number but the revealed ones. Crosses stay.
    void clearNumbers();
    /// Replaces whatever is placed by the model answer.
    void placeModelAnswer();
    /// Gives every target the sum that it has around it now.
    void fitTargets();

    bool operator==(const Board&) const = default;

private:
    std::array<Cell, gridCells> cells_;
};

}  // namespace orlena
