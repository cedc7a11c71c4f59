#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <vector>

#include "rules/Board.h"

namespace orlena::stages {

/// One bit per cell, by `GridPos::index`.
using CellSet = uint64_t;

/// For each cell, one bit per number that it may yet hold. Bit 0 stands for leaving it empty.
using Candidates = std::array<uint8_t, gridCells>;

/// The cells with more than one candidate.
CellSet undecidedCells(const Candidates& candidates);

/// A board as a set of sums, in a form that is quick to reason about.
class Puzzle {
public:
    /// What a player takes in at once: one target, or two that share a cell.
    struct Look {
        int first = 0;
        int second = 0;
        CellSet cells = 0;

        bool isPair() const { return first != second; }
    };

    /// Throws `std::range_error` when a target's neighbours can make sums too far apart to keep track of.
    Puzzle(const Board& board, int lv);

    /// Before any thought. Of numbers that a cell makes the same value of, only the lowest is a candidate;
    /// a cell that touches no target stays empty.
    const Candidates& blank() const { return blank_; }
    /// The candidate that stands for `number` on a cell.
    int candidateFor(int cell, int number) const;
    /// Single targets come first.
    const std::vector<Look>& looks() const { return looks_; }

    /// Strikes out what the targets of `look` forbid. False when they cannot be met.
    bool narrow(const Look& look, Candidates& candidates) const;

    /// Calls `visit` with each solution until it returns false. Returns whether it got through them all.
    bool forEachSolution(Candidates candidates, const std::function<bool(const Candidates&)>& visit) const;
    bool isSolvable(const Candidates& candidates) const;

private:
    using Sums = std::bitset<128>;

    struct Target {
        int sum = 0;
        CellSet cells = 0;
    };

    void addCell(const Cell& cell, int index, int lv);
    void addTarget(const Board& board, GridPos pos);
    Sums sumsOf(CellSet cells, const Candidates& candidates) const;
    void keepSums(CellSet cells, const Sums& allowed, Candidates& candidates) const;

    /// By cell and number. Each cell's values are raised so that its lowest is 0, and the targets with them,
    /// which lets a set of sums be a set of bits. So the entry for number 0 is how much they were raised.
    std::array<std::array<int, 8>, gridCells> values_{};
    Candidates blank_{};
    std::vector<Target> targets_;
    std::vector<Look> looks_;
};

}  // namespace orlena::stages
