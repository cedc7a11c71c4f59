/*
 * Plays a puzzle by pressing number pictures and tapping cells, reading the board back from the
 * frontmost puzzle layer.
 */
#include "tests/support/PlayTest.h"

namespace orlena {

void PlayTest::waitForBoard(Caller caller) {
    const auto ready = [] {
        // The layer is null while no puzzle is on screen, which counts as not ready.
        const auto puzzle = layer<PuzzleLayer>();
        return puzzle && puzzle->active() && !screen().changing;
    };
    waitUntil(ready, patience, caller);
}

void PlayTest::choose(int number, Caller caller) {
    tapPicture(fmt::format("res/game/select{}.png", number), caller);
}

void PlayTest::tapCell(GridPos pos) {
    tap(centreOf(pos));
    wait(0.3);
}

void PlayTest::place(GridPos pos, int number, Caller caller) {
    choose(number, caller);
    tapCell(pos);
}

void PlayTest::copyNumbers(const Board& solution, Caller caller) {
    for (const GridPos pos : wholeGrid) {
        const int wanted = solution[pos].selectNo;
        // Read afresh for each cell, since every placement changes the board.
        const int placed = board()[pos].selectNo;
        // A number is taken off by placing it again. A board can be solved before the last number.
        if (placed != wanted && layer<PuzzleLayer>()->active())
            place(pos, wanted != 0 ? wanted : placed, caller);
    }
}

void PlayTest::solveBoard(Caller caller) {
    // The model answer goes into a copy; the game's own board changes by touches alone.
    Board solution = board();
    solution.placeModelAnswer();
    copyNumbers(solution, caller);
}

}  // namespace orlena
