#pragma once

#include <optional>
#include <string>

namespace orlena {

enum class CellKind {
    BLOCKED = 0,  ///< shows its tile but takes no number
    HOLE = 1,     ///< not shown at all
    FIELD = 2,    ///< playable
};

/// The kind that a character of a cell string stands for.
CellKind fieldChar(char tile);

/// What a special cell makes of the number n placed on it, N being its own number.
enum class SpecialOp {
    NONE = 0,    ///< n; what an unknown letter gives
    FIXED = 1,   ///< N
    PLUS = 2,    ///< N + n
    MINUS = 3,   ///< N - n
    TIMES = 4,   ///< N x n
    DIVIDE = 5,  ///< N / n, rounded up
};

SpecialOp specialOpOf(char letter);
char letterOf(SpecialOp op);

/// The operation of a special cell, with its number N.
struct Special {
    SpecialOp op = SpecialOp::NONE;
    int number = 0;

    /// As written on the cell: "3", "3 + □" and so on.
    std::string label() const;

    bool operator==(const Special&) const = default;
};

/// One square of the board: what the stage put there, and what the player has done to it.
struct Cell {
    /// The character that names the tile picture; 0 where the cell string ended early.
    char tile = 0;
    CellKind kind = CellKind::FIELD;
    std::optional<Special> special;
    /// The sum that the neighbours must reach, on a target.
    std::optional<int> targetNum;
    /// The model answer's number here; 0 for none.
    int answerNum = 0;

    /// The placed number; 0 for none.
    int selectNo = 0;
    /// Crossed out by the player.
    bool mark = false;
    /// Revealed by a hint, and so no longer the player's to change.
    bool fixed = false;

    bool isTarget() const { return targetNum.has_value(); }
    /// Whether the player may place, remove or cross out here.
    bool isOpen() const { return kind == CellKind::FIELD && !isTarget() && !fixed; }

    /// What the cell adds to its neighbours' sums.
    int value() const { return valueOf(selectNo); }
    /// What it would add with `number` on it.
    int valueOf(int number) const;

    /// Places a number, or takes it off with 0. A target ignores this.
    void place(int number);
    /// Shows the model answer's number for good.
    void reveal();

    bool operator==(const Cell&) const = default;
};

}  // namespace orlena
