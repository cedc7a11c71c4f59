// Holds the baked boards to what docs/stages.md promises of them.

#include <gmock/gmock.h>

#include <set>

#include "data/ChapterList.h"
#include "data/ExtraLimitsTable.h"
#include "data/StageTable.h"
#include "rules/ExtraBoard.h"
#include "tests/support/TempFolder.h"
#include "tools/stages/Fewest.h"
#include "tools/stages/Reasoning.h"
#include "tools/stages/Shape.h"

namespace orlena::stages {
namespace {

using enum SpecialOp;
using testing::AllOf;
using testing::Ge;
using testing::Le;

// What one chapter must contain. The side limits both columns and rows; the specials are compared
// as a whole set, so each must occur in some stage and no other may.
struct ChapterPlan {
    Chapter chapter;
    int stages;
    int largestSide;
    std::set<SpecialOp> specials;
};

// In the order of the chapter numbers, since the plan of chapter n is compared with entry n - 1 of
// the list.
const std::vector<ChapterPlan> plans{
    {{1, 1, 1, 6}, 12, 4, {}},
    {{2, 1, 1, 15}, 30, 6, {}},
    {{3, 2, 2, 15}, 30, 6, {}},
    {{4, 2, 1, 15}, 30, 6, {FIXED, PLUS}},
    {{5, 3, 3, 15}, 30, 7, {}},
    {{6, 3, 3, 20}, 30, 7, {MINUS, TIMES, DIVIDE}},
    {{7, 7, 5, 12}, 12, 7, {FIXED, PLUS, MINUS, TIMES, DIVIDE}},
};

bool touchesTarget(const Board& board, GridPos pos) {
    return std::ranges::any_of(neighbours(pos), [&](GridPos other) { return board[other].isTarget(); });
}

/// The same text for boards that are alike under turning and mirroring.
std::string likeness(const Board& board) {
    const GridPos corner = lastCorner(board);
    std::set<std::string> drawings;
    for (int way = 0; way < waysToLayDown; ++way) {
        // Starts without any cells, so that the places which no cell is laid on stay holes.
        Board turned = parseOutline("");
        for (const GridPos pos : wholeGrid) {
            if (board[pos].kind != CellKind::HOLE) turned[laidDown(pos, corner, way)] = board[pos];
        }
        drawings.insert(drawBoard(turned));
    }
    // The set is sorted, so this is the first drawing in text order. Boards that are alike produce
    // the same set of drawings and therefore the same first one.
    return *drawings.begin();
}

/// Checks what holds for stages and tutorials alike, and returns by how much the model answer can be beaten.
int checkPuzzle(const StageEntry& entry) {
    Board board = decodeBoard(entry.board);
    // The order matters: the board must be unsolved as delivered and solved once the model answer
    // is placed, and the checks that follow read the board with that answer on it.
    EXPECT_FALSE(board.isSolved());
    board.placeModelAnswer();
    EXPECT_TRUE(board.isSolved());
    EXPECT_EQ(encodeBoard(board), entry.board) << "a chunk is repeated, off the grid or on a target";
    EXPECT_EQ(board.magicCount(), board.answerCount()) << "a number of the answer is worth 0";
    EXPECT_LE(board.highestPlaced(), entry.lv);
    for (const GridPos pos : board.hintsLeft()) EXPECT_TRUE(board[pos].isOpen());

    // The screens centre a board by its extent, which is right only for these.
    const GridPos corner = lastCorner(board);
    const BoardExtent extent = board.extent();
    // The corner must agree with the extent, and the two checks below ask for a cell in column 0
    // and in row 0. Together they rule out an empty rim on any side, which would shift the board
    // on the screen.
    EXPECT_EQ(corner, (GridPos{extent.columns - 1, extent.rows - 1}));
    EXPECT_TRUE(!extent.large || extent.columns == gridSize);
    const auto isShown = [&](GridPos pos) { return board[pos].kind != CellKind::HOLE; };
    EXPECT_TRUE(std::ranges::any_of(wholeGrid, [&](GridPos pos) { return pos.x == 0 && isShown(pos); }));
    EXPECT_TRUE(std::ranges::any_of(wholeGrid, [&](GridPos pos) { return pos.y == 0 && isShown(pos); }));

    // A wrong model answer has failed above already, and comparing it with the fewest numbers
    // would say nothing.
    if (!board.isSolved()) return 0;
    // The stage must yield to reasoning alone, without a guess.
    EXPECT_EQ(reasonThrough(board, entry.lv).guesses, 0);
    // A model answer of 7 numbers where 5 would do gives 2.
    return board.answerCount() - solveWithFewest(board, entry.lv).value().magicCount();
}

/// Without its special cells the board must be out of reach, or cost more than its best solution.
void checkSpecialsMatter(const Board& board, int lv, int fewest) {
    Board plain = board;
    for (const GridPos pos : wholeGrid) {
        // Blocking the special cells leaves the targets and the other cells as they were, so the
        // solver has to manage without them.
        if (board[pos].special) plain[pos].kind = CellKind::BLOCKED;
    }
    const auto best = solveWithFewest(plain, lv);
    // No solution at all is as good as a dearer one. If the best solution takes 6 numbers, the
    // plain board must need at least 7.
    EXPECT_TRUE(!best || best->magicCount() > fewest) << "the special cells can be ignored";
}

class Boards : public testing::Test {
protected:
    // Declared before the files, which are built on its path and must be gone before the folder is
    // removed.
    TempFolder data;
    platform::Files files{ORLENA_ASSET_DIR, data.path()};
};

TEST_F(Boards, EveryChapterKeepsToItsPlanAndGetsHarder) {
    const ChapterList list(files);
    ASSERT_EQ(list.all().size(), plans.size());
    // Kept across all chapters, so a stage may not return in a later chapter either, not even
    // turned or mirrored.
    std::set<std::string> seen;
    for (const auto& [chapter, stageCount, largestSide, specials] : plans) {
        SCOPED_TRACE("chapter " + std::to_string(chapter.no));
        EXPECT_EQ(list.all()[chapter.no - 1], chapter);
        // The last chapter is left out of this check.
        if (chapter.no != plans.back().chapter.no) {
            EXPECT_EQ(firstStageOf(chapter.no), chapter.select(1));
        }
        const auto table = StageTable::ofChapter(files, chapter.no);
        EXPECT_EQ(table.size(), stageCount);

        int number = 0;
        int difficulty = 0;
        int beatable = 0;
        std::set<SpecialOp> specialsSeen;
        for (const StageEntry& entry : table.entries()) {
            const Board board = decodeBoard(entry.board);
            SCOPED_TRACE("stage " + std::to_string(entry.no) + "\n" + drawBoard(board));
            // Numbers must run from 1 without a gap and in the order of the table.
            EXPECT_EQ(entry.no, ++number);
            EXPECT_EQ(entry.lv, chapter.lv);
            EXPECT_LE(std::max(board.extent().columns, board.extent().rows), largestSide);
            EXPECT_TRUE(seen.insert(likeness(board)).second) << "an earlier stage is the same";

            const int beatenBy = checkPuzzle(entry);
            EXPECT_LE(beatenBy, 2);
            beatable += beatenBy > 0 ? 1 : 0;
            // Stores the new difficulty and hands back that of the stage before. The first stage
            // is compared with 0, and equal difficulties are allowed.
            const int before = std::exchange(difficulty, reasonThrough(board, entry.lv).difficulty());
            EXPECT_GE(difficulty, before);

            for (const GridPos pos : wholeGrid) {
                if (board[pos].special) specialsSeen.insert(board[pos].special->op);
            }
            // The fewest numbers are the model answer less what it can be beaten by: 8 numbers
            // beaten by 1 give 7.
            if (!entry.board.special.empty())
                checkSpecialsMatter(board, entry.lv, board.answerCount() - beatenBy);
        }
        EXPECT_EQ(specialsSeen, specials);
        if (chapter.no > 1) {
            // Between a third and two thirds of the stages must have a model answer that can be
            // beaten: 10 to 20 out of 30, or 4 to 8 out of 12. The first chapter is exempt.
            EXPECT_THAT(3 * beatable, AllOf(Ge(stageCount), Le(2 * stageCount)));
        }
    }
}

/// A box on the play screen, by its centre and size.
struct Box {
    double x, y, width, height;

    bool overlaps(const Box& other) const {
        // Compares doubled distances with the sum of the sizes, which saves halving both. Boxes
        // that only touch do not overlap: centres 10 apart with widths of 10 give 20 < 20, which
        // is false.
        return 2 * std::abs(x - other.x) < width + other.width &&
               2 * std::abs(y - other.y) < height + other.height;
    }
};

/// Where the play screen shows a cell of a tutorial board, less a rim that no finger aims for.
Box aimedAt(const BoardExtent& extent, GridPos pos) {
    const double pitch = extent.large ? 90 : 104;
    // Each row fewer than 6 lowers the top by 52, half the pitch of the small cells, so small
    // boards keep their middle at 569.5. With 5 rows the top row lies at 777.5.
    const double top = (extent.large ? 839.5 : 829.5) - 52 * (6 - extent.rows);
    const double side = pitch / 2 + 12;
    // Columns spread evenly around 320: of 5 small ones the first is at 320 - 2 * 104 = 112. The
    // box is 64 wide there and 57 on a large board, both less than the pitch.
    return {320 + pitch * (pos.x - (extent.columns - 1) / 2.0), top - pitch * pos.y, side, side};
}

TEST_F(Boards, TutorialsKeepClearOfTheGuideAndHisNarration) {
    const Box guide{320, 593.5, 130, 160};
    const auto table = StageTable::ofTutorials(files);
    ASSERT_EQ(table.size(), 5);
    for (const StageEntry& entry : table.entries()) {
        SCOPED_TRACE("tutorial " + std::to_string(entry.no));
        EXPECT_EQ(entry.lv, tutorialSelection(entry.no).value().lv);
        checkPuzzle(entry);

        // The narration stands lower and in the middle in the first tutorial, and further up and
        // to the left in the others.
        const Box narration = entry.no == 1 ? Box{320, 228, 452, 172} : Box{230, 324, 452, 172};
        const Board board = decodeBoard(entry.board);
        // The position worked out by aimedAt holds only up to 5 rows, so a taller board ends the
        // test instead of being measured wrongly.
        ASSERT_LE(board.extent().rows, 5) << "taller boards are placed by another rule";
        for (const GridPos pos : wholeGrid) {
            // Only open fields are aimed at; targets and blocked cells may lie under the guide or
            // the narration.
            if (board[pos].kind != CellKind::FIELD) continue;
            const Box cell = aimedAt(board.extent(), pos);
            EXPECT_FALSE(cell.overlaps(guide) || cell.overlaps(narration)) << pos.x << ", " << pos.y;
        }
    }
}

TEST_F(Boards, ExtraPatternsAreSoundAndTheirLimitsFair) {
    // Answers with its first argument each time it is called, so the boards come out the same on
    // every run.
    const auto lowest = [](int first, int) { return first; };
    for (const ExtraKind kind : allExtraKinds) {
        SCOPED_TRACE("kind " + kind.serial());
        const auto table = StageTable::ofExtra(files, kind.size);
        EXPECT_EQ(table.size(), 30);
        // Starts anew for each kind, so patterns need to differ only within one kind.
        std::set<std::string> seen;
        int largestAnswer = 0;
        for (int number = 1; number <= table.size(); ++number) {
            SCOPED_TRACE("pattern " + std::to_string(number));
            const BoardStrings pattern = table.find(number);
            EXPECT_TRUE(isPlayablePattern(pattern, kind.size));
            Board board = makeExtraBoard(pattern, kind.size, lowest);
            // The answer text spends two characters on each number: 8 characters must yield 4
            // numbers.
            EXPECT_EQ(board.answerCount(), std::ssize(pattern.answer) / 2);
            for (const GridPos pos : wholeGrid) {
                const bool inSquare = pos.x < kind.size && pos.y < kind.size;
                // The square must be filled completely and nothing may lie outside it.
                EXPECT_EQ(board[pos].kind, inSquare ? CellKind::FIELD : CellKind::HOLE);
            }
            for (const GridPos pos : board.hintsLeft())
                EXPECT_TRUE(board[pos].isOpen() && touchesTarget(board, pos));
            board.placeModelAnswer();
            EXPECT_TRUE(seen.insert(likeness(board)).second);
            largestAnswer = std::max(largestAnswer, board.answerCount());
        }

        const ExtraLimits limits = loadExtraLimits(files, kind).value();
        // The limits are held against the longest model answer of the kind. If that has 6 numbers,
        // the lowest moves must be at least 7 and the lowest time at least 9.
        EXPECT_GT(limits.moves.lowest, largestAnswer);
        EXPECT_GE(limits.time.lowest, 1.5 * largestAnswer);
        // Both limits must be tighter at 100 than at 1.
        EXPECT_GT(limits.timeLimit(1), limits.timeLimit(100));
        EXPECT_GT(limits.movesLimit(1), limits.movesLimit(100));
    }
}

}  // namespace
}  // namespace orlena::stages
