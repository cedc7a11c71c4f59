#pragma once

#include "play/Game.h"
#include "tests/support/ScreenTest.h"

namespace orlena {

/// A screen test that can play the board in front of it, by touches alone.
class PlayTest : public ScreenTest {
public:
    /// Until a board's fade and start banner are over.
    void waitForBoard(Caller caller = Caller::current());

    static Board board() { return layer<PuzzleLayer>()->boardView().board(); }
    static Vec2 centreOf(GridPos pos) { return layer<PuzzleLayer>()->boardView().centreOf(pos); }

    /// Presses a number, or the `eraser`.
    void choose(int number, Caller caller = Caller::current());
    /// Taps a cell, and waits until the board is ready for the next.
    void tapCell(GridPos pos);
    void place(GridPos pos, int number, Caller caller = Caller::current());

    /// Makes the numbers on the board those of `solution`.
    void copyNumbers(const Board& solution, Caller caller = Caller::current());
    /// Plays the model answer.
    void solveBoard(Caller caller = Caller::current());
};

}  // namespace orlena
