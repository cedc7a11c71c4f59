/*
 * Decides what a touch means without changing the cell, then lets `applyMove` carry that decision
 * out with the same chosen number.
 */
#include "rules/Move.h"

#include <utility>

namespace orlena {

Move tapMove(const Cell& cell, int chosen) {
    if (!cell.isOpen()) return Move::none;
    // The eraser and the number already on the cell fall through to the next line, which removes
    // or crosses out.
    if (chosen != eraser && chosen != cell.selectNo) return cell.mark ? Move::refused : Move::place;
    return cell.selectNo != 0 ? Move::remove : Move::toggleMark;
}

Move dragMove(const Cell& cell, int chosen) {
    // With the eraser this also skips empty cells, as both sides are 0.
    return cell.selectNo == chosen ? Move::none : tapMove(cell, chosen);
}

int applyMove(Cell& cell, Move move, int chosen) {
    switch (move) {
        case Move::place: cell.place(chosen); return chosen;
        case Move::remove: return std::exchange(cell.selectNo, 0);
        case Move::toggleMark: cell.mark = !cell.mark; break;
        case Move::none:
        case Move::refused: break;
    }
    return 0;
}

}  // namespace orlena
