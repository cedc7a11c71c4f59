/*
 * Works out which numbers each cell may hold from the sums its targets demand. The constructor
 * shifts each open cell's values to start at 0, so that a set of reachable sums is a bitset and
 * adding a value is a bit shift. `narrow` finds the sums that one look allows, and `keepSums`
 * strikes the candidates that cannot reach them. `forEachSolution` repeats this over the single
 * targets, then branches on an undecided cell.
 */
#include "tools/stages/Puzzle.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace orlena::stages {
namespace {

constexpr uint8_t onlyEmpty = 1;

template <class Visit>
void forEachBit(uint64_t bits, Visit visit) {
    for (; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

}  // namespace

CellSet undecidedCells(const Candidates& candidates) {
    CellSet cells = 0;
    for (int cell = 0; cell < gridCells; ++cell) {
        // Clearing the lowest bit leaves something only if there were two or more: 0b101 becomes
        // 0b100. A cell with no candidates counts as decided.
        if ((candidates[cell] & (candidates[cell] - 1)) != 0) cells |= CellSet{1} << cell;
    }
    return cells;
}

Puzzle::Puzzle(const Board& board, int lv) {
    CellSet watched = 0;
    for (const GridPos pos : wholeGrid) {
        if (board[pos].isOpen()) addCell(board[pos], pos.index(), lv);
    }
    // `addTarget` reads the raised values of its neighbours, so all cells must be added before it
    // runs.
    for (const GridPos pos : board.targets()) addTarget(board, pos);

    // `forEachSolution` relies on `looks_[i]` being the single look at `targets_[i]`, so these go
    // in before the pairs.
    for (int i = 0; i < std::ssize(targets_); ++i) {
        looks_.push_back({i, i, targets_[i].cells});
        watched |= targets_[i].cells;
    }
    for (int i = 0; i < std::ssize(targets_); ++i) {
        for (int j = i + 1; j < std::ssize(targets_); ++j) {
            if ((targets_[i].cells & targets_[j].cells) == 0) continue;
            looks_.push_back({i, j, targets_[i].cells | targets_[j].cells});
        }
    }
    for (int cell = 0; cell < gridCells; ++cell) {
        if ((watched >> cell & 1) == 0) blank_[cell] = onlyEmpty;
    }
}

void Puzzle::addCell(const Cell& cell, int index, int lv) {
    auto& values = values_[index];
    for (int number = 0; number <= lv; ++number) values.at(number) = cell.valueOf(number);
    const int lowest = std::ranges::min(values);
    // Values of 0, -1, -2, -3 become 3, 2, 1, 0, and a target of -2 with only this neighbour
    // becomes 1.
    for (int& value : values) value -= lowest;
    for (int number = 0; number <= lv; ++number) blank_[index] |= 1 << candidateFor(index, number);
}

void Puzzle::addTarget(const Board& board, GridPos pos) {
    Target target{.sum = board[pos].targetNum.value_or(0)};
    size_t highestSum = 0;
    for (const GridPos neighbour : neighbours(pos)) {
        if (!board[neighbour].isOpen()) continue;
        target.cells |= CellSet{1} << neighbour.index();
        target.sum += values_[neighbour.index()][0];
        highestSum += std::ranges::max(values_[neighbour.index()]);
    }
    // A shift drops the bits that pass the end of the bitset, so the highest sum must stay below
    // its size.
    if (highestSum >= Sums().size()) throw std::range_error("the values around a target are too large");
    targets_.push_back(target);
}

int Puzzle::candidateFor(int cell, int number) const {
    const auto& values = values_[cell];
    return static_cast<int>(std::ranges::find(values, values.at(number)) - values.begin());
}

Puzzle::Sums Puzzle::sumsOf(CellSet cells, const Candidates& candidates) const {
    // Starts from the sum 0, which is also the result for no cells. Values {0, 1} and {0, 2} give
    // 0 to 3; a cell without candidates gives no sums.
    Sums sums = 1;
    forEachBit(cells, [&](int cell) {
        Sums with;
        forEachBit(candidates[cell], [&](int number) { with |= sums << values_[cell][number]; });
        sums = with;
    });
    return sums;
}

void Puzzle::keepSums(CellSet cells, const Sums& allowed, Candidates& candidates) const {
    forEachBit(cells, [&](int cell) {
        if (std::has_single_bit(candidates[cell])) return;
        const Sums others = sumsOf(cells & ~(CellSet{1} << cell), candidates);
        forEachBit(candidates[cell], [&](int number) {
            if ((others << values_[cell][number] & allowed).none()) candidates[cell] &= ~(1 << number);
        });
    });
}

// The two targets split their cells into three groups, and the sum of the shared group decides the other two.
// A single target is the case in which all cells are shared.
bool Puzzle::narrow(const Look& look, Candidates& candidates) const {
    const Target& a = targets_[look.first];
    const Target& b = targets_[look.second];
    const std::array groups{a.cells & b.cells, a.cells & ~b.cells, b.cells & ~a.cells};
    std::array<Sums, 3> possible;
    std::array<Sums, 3> allowed;
    for (size_t i = 0; i < groups.size(); ++i) possible[i] = sumsOf(groups[i], candidates);

    // The sums index the bitsets below, which do not check their bounds. A negative sum skips the
    // loop and fails after it.
    if (std::max(a.sum, b.sum) >= std::ssize(Sums())) return false;
    // With targets of 5 and 3, a shared sum of 2 counts only if the other groups can make 3 and 1.
    for (int shared = 0; shared <= std::min(a.sum, b.sum); ++shared) {
        if (possible[0][shared] && possible[1][a.sum - shared] && possible[2][b.sum - shared]) {
            allowed[0][shared] = allowed[1][a.sum - shared] = allowed[2][b.sum - shared] = true;
        }
    }
    if (allowed[0].none()) return false;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (allowed[i] != possible[i]) keepSums(groups[i], allowed[i], candidates);
    }
    return true;
}

bool Puzzle::forEachSolution(Candidates candidates,
                             const std::function<bool(const Candidates&)>& visit) const {
    for (Candidates before{}; before != candidates;) {
        before = candidates;
        for (size_t i = 0; i < targets_.size(); ++i) {
            // A dead end holds no solutions, so its search is complete. This is not a request to
            // stop.
            if (!narrow(looks_[i], candidates)) return true;
        }
    }
    const CellSet undecided = undecidedCells(candidates);
    if (undecided == 0) return visit(candidates);

    const int cell = std::countr_zero(undecided);
    bool goOn = true;
    forEachBit(candidates[cell], [&](int number) {
        candidates[cell] = 1 << number;
        // `forEachBit` cannot be left early, so once `visit` has returned false the remaining
        // candidates pass without a search.
        goOn = goOn && forEachSolution(candidates, visit);
    });
    return goOn;
}

bool Puzzle::isSolvable(const Candidates& candidates) const {
    // The visitor stops at the first solution, so an unfinished search means that there is one.
    return !forEachSolution(candidates, [](const Candidates&) { return false; });
}

}  // namespace orlena::stages
