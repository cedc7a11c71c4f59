#include "tools/stages/Reasoning.h"

#include <bit>
#include <utility>

namespace orlena::stages {
namespace {

/// Keeps only what `look` decides for good, and returns whether there was any.
bool settle(const Puzzle& puzzle, const Puzzle::Look& look, Candidates& known) {
    Candidates narrowed = known;
    if (!puzzle.narrow(look, narrowed) || narrowed == known) return false;
    const Candidates before = known;
    for (int cell = 0; cell < gridCells; ++cell) {
        if (std::has_single_bit(narrowed[cell])) known[cell] = narrowed[cell];
    }
    return known != before;
}

/// Whether every undecided cell offers a real choice: two candidates or more that no look forbids, each of
/// them part of some solution.
bool isFreeChoice(const Puzzle& puzzle, const Candidates& known) {
    Candidates plausible = known;
    for (const Puzzle::Look& look : puzzle.looks()) {
        Candidates narrowed = known;
        puzzle.narrow(look, narrowed);
        for (int cell = 0; cell < gridCells; ++cell) plausible[cell] &= narrowed[cell];
    }
    if (undecidedCells(plausible) != undecidedCells(known)) return false;

    for (int cell = 0; cell < gridCells; ++cell) {
        if (std::has_single_bit(plausible[cell])) continue;
        for (uint8_t bit = 1; bit != 0; bit <<= 1) {
            Candidates tried = plausible;
            tried[cell] &= bit;
            if (tried[cell] != 0 && !puzzle.isSolvable(tried)) return false;
        }
    }
    return true;
}

/// Players place numbers before they cross out, so this prefers a cell that the model answer fills.
GridPos nextToChoose(const Board& board, CellSet undecided) {
    for (const GridPos pos : wholeGrid) {
        if ((undecided >> pos.index() & 1) != 0 && board[pos].answerNum != 0) return pos;
    }
    return wholeGrid[std::countr_zero(undecided)];
}

}  // namespace

void deduce(const Puzzle& puzzle, Candidates& known, Reasoning& steps) {
    const auto& looks = puzzle.looks();
    // A look is worth repeating only after one of its cells has been settled.
    std::vector<CellSet> undecidedAtLastLook(looks.size());
    CellSet undecided = undecidedCells(known);
    for (size_t i = 0; i < looks.size();) {
        const CellSet inView = undecided & looks[i].cells;
        const bool isNew = std::exchange(undecidedAtLastLook[i], inView) != inView;
        if (isNew && inView != 0 && settle(puzzle, looks[i], known)) {
            ++(looks[i].isPair() ? steps.pairs : steps.singles);
            undecided = undecidedCells(known);
            i = 0;
        } else {
            ++i;
        }
    }
}

Reasoning reasonThrough(const Board& board, int lv) {
    const Puzzle puzzle(board, lv);
    Reasoning steps{.numbers = board.answerCount()};
    Candidates known = puzzle.blank();
    deduce(puzzle, known, steps);
    while (const CellSet undecided = undecidedCells(known)) {
        ++(isFreeChoice(puzzle, known) ? steps.choices : steps.guesses);
        const GridPos pos = nextToChoose(board, undecided);
        known[pos.index()] = 1 << puzzle.candidateFor(pos.index(), board[pos].answerNum);
        deduce(puzzle, known, steps);
    }
    return steps;
}

}  // namespace orlena::stages
