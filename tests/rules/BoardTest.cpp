/*
 * Checks the rules of one board on boards decoded from short strings: what cells count as, when
 * targets are met, which move a touch makes and how boards are written back. The board cases
 * decode first, change cells, then ask for remainders, counts or the encoded form. Strings give a
 * position row first, so "01" is GridPos{1, 0}.
 */
#include <gmock/gmock.h>

#include "rules/ClearGrade.h"
#include "rules/Encoding.h"
#include "rules/Move.h"
#include "rules/Reaction.h"

namespace orlena {
namespace {

using testing::ElementsAre;

/// A cell string with a playable block in the top left corner and holes around it.
std::string block(int columns, int rows) {
    std::string cells;
    for (const GridPos pos : wholeGrid) cells += pos.x < columns && pos.y < rows ? 'a' : '9';
    return cells;
}

TEST(Cell, SpecialOperationsChangeWhatANumberCountsAs) {
    struct Case {
        const char* chunk;
        int placed;
        int value;
        const char* label;
    };
    // A quotient ending in a half goes up: 7 ÷ 2 = 3.5 counts as 4, and -7 ÷ 2 = -3.5 as -3. The
    // unknown x leaves the placed 2 unchanged.
    for (const Case& c :
         {Case{"00f004", 2, 4, "4"}, Case{"00p012", 3, 15, "12 + □"}, Case{"00m003", 5, -2, "3 - □"},
          Case{"00k-02", 3, -6, "-2 × □"}, Case{"00w007", 2, 4, "7 ÷ □"}, Case{"00w006", 3, 2, "6 ÷ □"},
          Case{"00w-07", 2, -3, "-7 ÷ □"}, Case{"00x009", 2, 2, ""}}) {
        const Cell cell = decodeBoard({.special = c.chunk})[{0, 0}];
        EXPECT_EQ(cell.valueOf(c.placed), c.value) << c.chunk;
        EXPECT_EQ(cell.value(), 0) << c.chunk;
        EXPECT_EQ(cell.special->label(), c.label);
    }
}

TEST(Board, IsSolvedWhenEveryTargetHasItsSum) {
    Board board = decodeBoard({block(7, 7), "01m002", "0000366002", "103552"});
    const GridPos corner{0, 0};
    board[{0, 1}].place(3);
    board[{2, 2}].place(1);
    // A number on a target stays out of that target's own sum, and {2, 2} is no neighbour, so the
    // 3 at {0, 1} alone meets the corner.
    board[corner].place(1);
    EXPECT_EQ(board.remainder(corner), 0);
    EXPECT_EQ(board.satisfiedCount(), 1);
    EXPECT_FALSE(board.isSolved());

    board[{5, 5}].place(3);
    EXPECT_EQ(board.remainder({6, 6}), -1);
    board[{5, 5}].place(2);
    board[{1, 0}].place(2);
    EXPECT_TRUE(board.isSolved());
    EXPECT_EQ(board.magicCount(), 3) << "neither the target nor the minus cell at 0 counts";
    // Three counted numbers against two in the model answer give OVER.
    EXPECT_EQ(gradeOf(board.magicCount(), board.answerCount()), ClearGrade::OVER);
}

TEST(Board, HintsUncrossTheirCellAndOutliveTheEraser) {
    Board board = decodeBoard({.answer = "012341"});
    board[{1, 0}].mark = board[{6, 6}].mark = true;
    board[{2, 2}].place(3);
    // Puts in the answer's 2, removes the cross and fixes the number, so clearNumbers takes only
    // the 3.
    board[{1, 0}].reveal();
    board.clearNumbers();

    EXPECT_EQ(encodePlacedNumbers(board), "012");
    EXPECT_FALSE((board[{1, 0}].mark));
    EXPECT_TRUE((board[{6, 6}].mark));
    EXPECT_THAT(board.hintsLeft(), ElementsAre(GridPos{4, 3}));
}

TEST(Board, OnlyHolesShrinkItsExtent) {
    const auto extentOf = [](const std::string& cells) { return decodeBoard({cells}).extent(); };
    // Two columns are still reported as three, while blocked cells, written 0, count towards the
    // extent.
    EXPECT_EQ(extentOf(block(2, 5)), (BoardExtent{3, 5, false}));
    EXPECT_EQ(extentOf(block(6, 6)), (BoardExtent{6, 6, false}));
    EXPECT_EQ(extentOf(block(4, 7)), (BoardExtent{4, 7, true}));
    EXPECT_EQ(extentOf(std::string(gridCells, '0')), (BoardExtent{7, 7, true}));
}

TEST(Move, TapsAndDragsDifferOnlyWhereADragWouldUndo) {
    struct Case {
        Cell cell;
        int chosen;
        Move tap;
        Move drag;
    };
    // A drag leaves a cell alone that already has the chosen number, or is empty under the eraser,
    // so a stroke that meets a cell twice keeps its first effect.
    const std::vector<Case> cases{
        {{}, 2, Move::place, Move::place},
        {{.selectNo = 3}, 2, Move::place, Move::place},
        {{.selectNo = 3}, 3, Move::remove, Move::none},
        {{.selectNo = 3}, eraser, Move::remove, Move::remove},
        {{}, eraser, Move::toggleMark, Move::none},
        {{.mark = true}, 1, Move::refused, Move::refused},
        {{.selectNo = 3, .fixed = true}, eraser, Move::none, Move::none},
        {{.targetNum = 0}, 1, Move::none, Move::none},
        {{.kind = CellKind::BLOCKED}, 1, Move::none, Move::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases.data());
        EXPECT_EQ(tapMove(c.cell, c.chosen), c.tap);
        EXPECT_EQ(dragMove(c.cell, c.chosen), c.drag);
    }

    Cell cell{.selectNo = 3};
    EXPECT_EQ(applyMove(cell, Move::remove, eraser), 3);
    EXPECT_EQ(applyMove(cell, Move::toggleMark, eraser), 0);
    EXPECT_EQ(cell, Cell{.mark = true});
}

TEST(Reaction, FollowsTheRemainder) {
    using enum Reaction;
    // Overshooting counts as farther even when it ends nearer to 0, as from -2 to 1. Leaving 0
    // upwards reopens the target; leaving it downwards is farther.
    for (const auto& [before, after, reaction] : {std::tuple{5, 3, closer},
                                                  {-3, -1, closer},
                                                  {3, 0, met},
                                                  {-1, 0, met},
                                                  {0, 2, reopened},
                                                  {0, -1, farther},
                                                  {2, 4, farther},
                                                  {1, -2, farther},
                                                  {-2, 1, farther}}) {
        EXPECT_EQ(reactionTo(before, after), reaction) << before << " to " << after;
    }
}

TEST(Encoding, ASolvedBoardEncodesAsItsOwnStage) {
    const BoardStrings strings{"0b" + block(6, 5).substr(2), "12m-0325p012", "33-0540120", "122251"};
    Board board = decodeBoard(strings);
    EXPECT_EQ((board[{3, 3}].targetNum), -5);
    EXPECT_EQ((board[{0, 0}].kind), CellKind::BLOCKED);
    // encodeBoard writes the placed numbers as the answer, so without this step that string would
    // come out empty.
    board.placeModelAnswer();
    EXPECT_EQ(encodeBoard(board), strings);

    board[{3, 3}].targetNum = -100;
    board[{0, 4}].targetNum = 1000;
    EXPECT_EQ(encodeBoard(board).target, "33-9940999");
}

TEST(Encoding, BadDataIsPassedOver) {
    // Surplus cells, positions outside the grid and cut-off chunks at the end are dropped.
    // Unreadable digits count as 0, which turns x1abc into a target of 0 at {1, 0}. The 332 stays
    // as a model answer, though nothing is placed.
    const Board board = decodeBoard({std::string(60, 'A'), "70p00111p0", "09001x1abc22", "7713324"});
    EXPECT_EQ(encodeBoard(board), (BoardStrings{std::string(gridCells, 'A'), "", "01000", ""}));
    EXPECT_EQ((board[{6, 6}].kind), CellKind::HOLE);
    EXPECT_EQ(board.answerCount(), 1);
    EXPECT_TRUE((decodeBoard({"99"})[{2, 0}].isOpen()));
}

}  // namespace
}  // namespace orlena
