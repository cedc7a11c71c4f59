#include <gmock/gmock.h>

#include <random>

#include "rules/Encoding.h"
#include "tools/stages/Composer.h"
#include "tools/stages/Fewest.h"
#include "tools/stages/Reasoning.h"
#include "tools/stages/Shape.h"

namespace orlena::stages {
namespace {

Board stageOf(std::string_view outline, const std::string& targets, const std::string& answer) {
    return decodeBoard({encodeBoard(parseOutline(outline)).stage, "", targets, answer});
}

/// Tries every filling under the game's own rules, and returns the magic count of each that solves the board.
std::vector<int> solveByForce(Board board, int lv, size_t from = 0) {
    while (from < wholeGrid.size() && !board[wholeGrid[from]].isOpen()) ++from;
    if (from == wholeGrid.size())
        return board.isSolved() ? std::vector{board.magicCount()} : std::vector<int>{};
    std::vector<int> counts;
    for (int number = 0; number <= lv; ++number) {
        board[wholeGrid[from]].place(number);
        std::ranges::copy(solveByForce(board, lv, from + 1), std::back_inserter(counts));
    }
    return counts;
}

TEST(StageTool, BothSolversAgreeWithBruteForce) {
    std::mt19937 random(1);
    const auto draw = [&](int lowest, int highest) {
        return std::uniform_int_distribution(lowest, highest)(random);
    };
    int solvable = 0;
    constexpr int boards = 40;
    for (int i = 0; i < boards; ++i) {
        Board board = parseOutline("_../.../.._");
        board[{1, 0}].targetNum = draw(-1, 6);
        board[{1, 2}].targetNum = draw(0, 6);
        board[{1, 1}].special = Special{static_cast<SpecialOp>(draw(1, 5)), draw(1, 5)};
        board[{2, 0}].special = Special{SpecialOp::MINUS, draw(0, 2)};
        board[{0, 1}].special = Special{SpecialOp::FIXED, 4};
        SCOPED_TRACE(drawBoard(board));

        const auto counts = solveByForce(board, 2);
        const auto best = solveWithFewest(board, 2);
        const Puzzle puzzle(board, 2);
        EXPECT_EQ(puzzle.isSolvable(puzzle.blank()), !counts.empty());
        ASSERT_EQ(best.has_value(), !counts.empty());
        if (!best) continue;
        ++solvable;
        EXPECT_TRUE(best->isSolved());
        EXPECT_EQ(best->magicCount(), std::ranges::min(counts));
    }
    EXPECT_THAT(solvable, testing::AllOf(testing::Gt(0), testing::Lt(boards)));
}

TEST(StageTool, TellsDeductionsFromChoicesAndGuesses) {
    const auto tally = [](const Board& board) {
        const Reasoning steps = reasonThrough(board, 1);
        return std::array{steps.pairs, steps.choices, steps.guesses};
    };
    using testing::ElementsAre;
    EXPECT_THAT(tally(stageOf("../..", "00003", "011101111")), ElementsAre(0, 0, 0));
    // The 4 needs its own three cells, and then any of the four that it shares with the 1.
    EXPECT_THAT(tally(stageOf("..../..../....", "1100412001", "001011101201")), ElementsAre(1, 1, 0));
    // Three 1s in a ring, each sharing a cell with the next, cannot pair off, so the one with a cell of its
    // own must use it. No two of them show that.
    EXPECT_THAT(tally(stageOf("_._/#.#/.#./...", "110013000132001", "011311")), ElementsAre(0, 0, 1));
}

TEST(StageTool, ComposesWhatTheRecipeAsks) {
    const Recipe recipe{.lv = 2, .pairs = 1, .beatenBy = 1, .specials = {{SpecialOp::PLUS, 2}}};
    std::optional<Board> board;
    for (unsigned seed = 0; seed < 20 && !board; ++seed) {
        board = compose(parseOutline("_._._/...../...../_..._/__.__"), recipe, seed);
    }
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->isSolved());
    EXPECT_EQ(solveWithFewest(*board, 2)->magicCount(), board->answerCount() - 1);
    EXPECT_EQ(reasonThrough(*board, 2).pairs, 1);
    for (const GridPos pos : board->targets()) EXPECT_TRUE(((*board)[{4 - pos.x, pos.y}].isTarget()));
}

}  // namespace
}  // namespace orlena::stages
