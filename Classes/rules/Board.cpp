/*
 * Answers questions about a puzzle by scanning its cells anew on each call. The target checks
 * build on one another: checkAroundNum adds up the neighbours, remainder subtracts that from the
 * target, and satisfiedCount and isSolved count the remainders that are 0. The last three methods
 * change the cells in bulk.
 */
#include "rules/Board.h"

#include <algorithm>
#include <iterator>

namespace orlena {
namespace {

constexpr int smallestExtent = 3;

template <class Test>
std::vector<GridPos> placesWhere(const Board& board, Test test) {
    std::vector<GridPos> found;
    // Results come in the order of wholeGrid, which the callers' lists take over.
    std::ranges::copy_if(wholeGrid, std::back_inserter(found), [&](GridPos pos) { return test(board[pos]); });
    return found;
}

template <class Test>
int countOf(const auto& range, Test test) {
    return static_cast<int>(std::ranges::count_if(range, test));
}

}  // namespace

std::vector<GridPos> Board::targets() const {
    return placesWhere(*this, [](const Cell& cell) { return cell.isTarget(); });
}

int Board::checkAroundNum(GridPos pos) const {
    int sum = 0;
    for (const GridPos neighbour : neighbours(pos)) sum += (*this)[neighbour].value();
    return sum;
}

int Board::remainder(GridPos target) const {
    // A target of 12 with 5 and 4 around it lacks 3. A cell without a target counts as 0, so it
    // yields the negated sum.
    return (*this)[target].targetNum.value_or(0) - checkAroundNum(target);
}

int Board::satisfiedCount() const {
    return countOf(targets(), [this](GridPos target) { return remainder(target) == 0; });
}

bool Board::isSolved() const {
    return satisfiedCount() == std::ssize(targets());
}

int Board::magicCount() const {
    return countOf(cells_, [](const Cell& cell) { return cell.value() != 0; });
}

int Board::answerCount() const {
    return countOf(cells_, [](const Cell& cell) { return cell.answerNum != 0; });
}

std::vector<GridPos> Board::hintsLeft() const {
    return placesWhere(*this, [](const Cell& cell) { return cell.answerNum != 0 && !cell.fixed; });
}

int Board::revealedCount() const {
    return countOf(cells_, &Cell::fixed);
}

int Board::highestPlaced() const {
    // Empty cells hold 0, so a board with nothing placed gives 0.
    return std::ranges::max(cells_, {}, &Cell::selectNo).selectNo;
}

BoardExtent Board::extent() const {
    std::array<bool, gridSize> columnUsed{};
    std::array<bool, gridSize> rowUsed{};
    for (const GridPos pos : wholeGrid) {
        if ((*this)[pos].kind != CellKind::HOLE) columnUsed[pos.x] = rowUsed[pos.y] = true;
    }
    const auto firstEmpty = [](const auto& used) {
        // The search starts at index 3, so the result is never below that, however small the
        // board. If columns 0 to 4 are in use, it stops at 5; if it finds no empty one, it ends at
        // 7.
        return static_cast<int>(std::find(used.begin() + smallestExtent, used.end(), false) - used.begin());
    };
    // The last entry is tested by itself, because the search stops at the first gap and may not
    // reach it.
    return {firstEmpty(columnUsed), firstEmpty(rowUsed), columnUsed.back() || rowUsed.back()};
}

void Board::clearNumbers() {
    for (Cell& cell : cells_) {
        if (!cell.fixed) cell.selectNo = 0;
    }
}

void Board::placeModelAnswer() {
    // Runs over every cell, revealed or not, so a cell outside the model answer is given 0.
    for (Cell& cell : cells_) cell.place(cell.answerNum);
}

void Board::fitTargets() {
    // With 4 and 5 around it, a target becomes 9. The list of targets is complete before the first
    // number changes.
    for (const GridPos target : targets()) (*this)[target].targetNum = checkAroundNum(target);
}

}  // namespace orlena
