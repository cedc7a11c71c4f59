#include "tools/stages/Composer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <random>

#include "tools/stages/Reasoning.h"
#include "tools/stages/Shape.h"

namespace orlena::stages {
namespace {

constexpr int annealingSteps = 12'000;
constexpr double firstTemperature = 1.2;
constexpr double lastTemperature = 0.3;
/// Choices belong to a stage's last corner: a board that is loose all over is no puzzle.
constexpr int mostUndecided = 8;

/// Cells that are each other's images, and so are all targets or all the same special cell.
using Orbit = std::vector<GridPos>;

int excess(double value, double limit) {
    return std::max(0, static_cast<int>(std::ceil(value - limit)));
}

bool keepsShape(const Board& outline, int way) {
    const GridPos corner = lastCorner(outline);
    return std::ranges::all_of(wholeGrid, [&](GridPos pos) {
        if (outline[pos].kind == CellKind::HOLE) return true;
        return outline[laidDown(pos, corner, way)].kind == outline[pos].kind;
    });
}

/// One of the symmetries that the outline has, as the ways of laying down that belong to it.
std::vector<int> drawSymmetry(const Board& outline, std::mt19937& random) {
    using Symmetries = std::vector<std::vector<int>>;
    // Both mirrors, the quarter turn, left to right and the half turn are the ones that the eye sees at once.
    const Symmetries striking{{0, 1, 2, 3}, {0, 3, 5, 6}, {0, 1}, {0, 3}};
    const Symmetries faint{{0, 2}, {0, 4}, {0, 7}};
    for (Symmetries fitting : {striking, faint}) {
        std::erase_if(fitting, [&](const auto& ways) {
            return !std::ranges::all_of(ways, [&](int way) { return keepsShape(outline, way); });
        });
        if (!fitting.empty()) return fitting[random() % fitting.size()];
    }
    return {0};
}

std::vector<Orbit> orbitsOf(const Board& outline, const std::vector<int>& symmetry) {
    const GridPos corner = lastCorner(outline);
    std::vector<Orbit> orbits;
    for (const GridPos start : wholeGrid) {
        if (!outline[start].isOpen()) continue;
        Orbit orbit;
        for (const int way : symmetry) orbit.push_back(laidDown(start, corner, way));
        if (std::ranges::min(orbit, {}, &GridPos::index) == start) orbits.push_back(orbit);
    }
    return orbits;
}

/// The targets to the right of `pos` and below it.
int targetsAfter(const Board& board, GridPos pos) {
    const std::array next{GridPos{pos.x + 1, pos.y}, GridPos{pos.x, pos.y + 1}};
    return static_cast<int>(std::ranges::count_if(
        next, [&](GridPos other) { return other.isOnGrid() && board[other].isTarget(); }));
}

/// Faults that show at a glance: idle cells, targets that give themselves away, too many or in clumps.
int layoutFaults(const Board& board, const Recipe& recipe) {
    int faults = 0;
    int playable = 0;
    int targets = 0;
    int clumps = 0;
    int zeros = 0;
    int negatives = 0;
    for (const GridPos pos : wholeGrid) {
        const Cell& cell = board[pos];
        if (cell.kind != CellKind::FIELD) continue;
        const auto partners = std::ranges::count_if(neighbours(pos), [&](GridPos other) {
            return cell.isTarget() ? board[other].isOpen() : board[other].isTarget();
        });
        faults += excess(cell.isTarget() ? 2 : 1, static_cast<double>(partners));
        ++playable;
        targets += cell.isTarget() ? 1 : 0;
        clumps += cell.isTarget() ? targetsAfter(board, pos) : 0;
        zeros += cell.targetNum == 0 ? 1 : 0;
        negatives += cell.targetNum.value_or(0) < 0 ? 1 : 0;
    }
    return faults + excess(targets, recipe.targetShare * playable) + excess(clumps, 0.4 * targets) +
           excess(zeros, recipe.zeros) + excess(recipe.negatives, negatives);
}

/// A good answer fills about half the board, mixes its numbers, and needs most of the special cells.
int answerFaults(const Board& board, int lv) {
    int open = 0;
    int highest = 0;
    int specials = 0;
    int specialsUsed = 0;
    int beyondPlain = 0;
    int worthless = 0;
    for (const GridPos pos : wholeGrid) {
        const Cell& cell = board[pos];
        if (!cell.isOpen()) continue;
        ++open;
        highest += cell.selectNo == lv ? 1 : 0;
        specials += cell.special ? 1 : 0;
        specialsUsed += cell.special && cell.value() != 0 ? 1 : 0;
        beyondPlain += cell.value() < 0 || cell.value() > lv ? 1 : 0;
        worthless += cell.selectNo != 0 && cell.value() == 0 ? 1 : 0;
    }
    const int numbers = board.magicCount();
    const int mix = lv == 1 ? 0 : excess(highest, 0.65 * numbers) + excess(0.25 * numbers, highest);
    return excess(0.45 * open, numbers) + excess(numbers, 0.75 * open) + mix + worthless +
           excess(0.65 * specials, specialsUsed) + excess(0.4 * specials, beyondPlain);
}

/// How far the solutions left in `known` are from the spread of magic counts that the recipe wants.
int gradeFaults(const Puzzle& puzzle, const Candidates& known, int model, const Recipe& recipe) {
    int fewest = model;
    int most = model;
    puzzle.forEachSolution(known, [&](const Candidates& solution) {
        const auto magics =
            static_cast<int>(std::ranges::count_if(solution, [](auto bit) { return bit > 1; }));
        fewest = std::min(fewest, magics);
        most = std::max(most, magics);
        return true;
    });
    return std::abs(model - fewest - recipe.beatenBy) + (recipe.leeway && most == model ? 1 : 0);
}

/// Targets that no chain of shared cells links to the first one, and that so make a puzzle of their own.
int strandedTargets(const Puzzle& puzzle) {
    const auto& looks = puzzle.looks();
    CellSet linked = looks.empty() ? 0 : looks.front().cells;
    for (CellSet before = 0; before != linked;) {
        before = linked;
        for (const Puzzle::Look& look : looks) linked |= (look.cells & linked) != 0 ? look.cells : 0;
    }
    return static_cast<int>(std::ranges::count_if(
        looks, [&](const Puzzle::Look& look) { return !look.isPair() && (look.cells & linked) == 0; }));
}

double solvingFaults(const Board& board, const Recipe& recipe) {
    const Puzzle puzzle(board, recipe.lv);
    Candidates known = puzzle.blank();
    Reasoning steps;
    deduce(puzzle, known, steps);
    const int undecided = std::popcount(undecidedCells(known));
    const int tooLoose = excess(undecided, recipe.leeway || recipe.beatenBy > 0 ? mostUndecided : 0);
    const int stranded = strandedTargets(puzzle);
    if (tooLoose > 0) return stranded + 3 + 0.5 * tooLoose + 0.5 * std::abs(steps.pairs - recipe.pairs);

    if (undecided > 0) steps = reasonThrough(board, recipe.lv);
    return stranded + 1.5 * gradeFaults(puzzle, known, board.answerCount(), recipe) + steps.guesses +
           std::abs(steps.pairs - recipe.pairs);
}

/// A board under construction, which changes by small random steps.
class Draft {
public:
    Draft(const Board& outline, const Recipe& recipe, const std::vector<Orbit>& orbits)
        : board_(outline), recipe_(&recipe), orbits_(&orbits) {
        for (size_t i = 0; i < std::min(recipe.specials.size(), orbits.size()); ++i) {
            for (const GridPos pos : orbits[i]) board_[pos].special = recipe.specials[i];
        }
    }

    const Board& board() const { return board_; }

    void change(std::mt19937& random) {
        const auto anyOrbit = [&]() -> const Orbit& { return (*orbits_)[random() % orbits_->size()]; };
        const Orbit& orbit = anyOrbit();
        const auto roll = random() % 10;
        if (roll == 0) {
            const Cell& cell = board_[orbit.front()];
            if (!cell.special)
                assign(orbit, {.targetNum = cell.isTarget() ? std::nullopt : std::optional(0)});
        } else if (roll == 1) {
            const Orbit& other = anyOrbit();
            const Cell role = board_[orbit.front()];
            assign(orbit, Cell(board_[other.front()]));
            assign(other, role);
        } else {
            Cell& cell = board_[orbit[random() % orbit.size()]];
            if (cell.isOpen()) cell.answerNum = static_cast<int>(random() % (recipe_->lv + 1));
        }
        board_.placeModelAnswer();
        board_.fitTargets();
    }

private:
    void assign(const Orbit& orbit, const Cell& role) {
        for (const GridPos pos : orbit) {
            Cell& cell = board_[pos];
            cell.targetNum = role.targetNum;
            cell.special = role.special;
            if (cell.isTarget()) cell.answerNum = cell.selectNo = 0;
        }
    }

    Board board_;
    const Recipe* recipe_;
    const std::vector<Orbit>* orbits_;
};

}  // namespace

std::optional<Board> compose(const Board& outline, const Recipe& recipe, unsigned seed) {
    std::mt19937 random(seed);
    const auto orbits = orbitsOf(outline, drawSymmetry(outline, random));
    if (orbits.size() <= recipe.specials.size()) return std::nullopt;

    Draft draft(outline, recipe, orbits);
    double faults = INFINITY;
    for (int step = 0; step < annealingSteps; ++step) {
        Draft next = draft;
        next.change(random);
        if (next.board() == draft.board()) continue;

        const double temperature = std::lerp(firstTemperature, lastTemperature, 1.0 * step / annealingSteps);
        const double bearable = faults + std::exponential_distribution(1 / temperature)(random);
        double nextFaults = 2 * layoutFaults(next.board(), recipe) + answerFaults(next.board(), recipe.lv);
        if (nextFaults > bearable) continue;  // spares the slow part
        nextFaults += solvingFaults(next.board(), recipe);
        if (nextFaults == 0) return next.board();
        if (nextFaults > bearable) continue;
        draft = next;
        faults = nextFaults;
    }
    return std::nullopt;
}

}  // namespace orlena::stages
