/*
 * Keeps one tile for each cell of the grid, whatever the size of the board, and turns a `Board`
 * into tiles and back. `init` creates the tiles, shows the board and then places them by its
 * extent. `show` and `board` are opposites, which lets `refreshTargets` work out the remainders
 * from the tiles themselves.
 */
#include "play/BoardView.h"

namespace orlena {
namespace {

struct Spacing {
    Vec2 firstCell;
    float step;
    float scale;
};
// Six roomy cells run from 60 to 60 + 5 * 104 = 580, and seven tight ones from 50 to 50 + 6 * 90 =
// 590, so either way the margins in the box of 640 are equal.
constexpr Spacing roomy{{60, 580}, 104, 0.5F};
constexpr Spacing tight{{50, 590}, 90, 0.44F};

/// How far a board of fewer than six lines moves to stand in the middle.
float centringShift(int lines) {
    // Half a step for each missing line: four lines move by 52 * 2 = 104. With six or seven the
    // difference is not positive and the shift is 0.
    return roomy.step / 2 * static_cast<float>(std::max(gridSize - 1 - lines, 0));
}

}  // namespace

bool BoardView::init(const Board& board, int tileSet) {
    setSize({640, 640});
    setAnchor(Anchor::centre);
    for (const GridPos pos : wholeGrid) {
        const auto& cell = tiles[pos.index()] = add(TileData::create(pos.index() + 1, tileSet));
        if (!cell) return false;
        cell->setPoint(pos.x, pos.y);
    }
    show(board);
    createTiles(board.extent());
    return true;
}

void BoardView::createTiles(BoardExtent extent) {
    const Spacing spacing = extent.large ? tight : roomy;
    // Rows count downwards while y grows upwards, hence the minus signs.
    const Vec2 first = spacing.firstCell + Vec2{centringShift(extent.columns), -centringShift(extent.rows)};
    for (const GridPos pos : wholeGrid) {
        tile(pos).set({.at = first + Vec2{pos.x, -pos.y} * spacing.step, .scale = spacing.scale});
    }
}

Board BoardView::board() const {
    Board snapshot;
    for (const GridPos pos : wholeGrid) snapshot[pos] = tile(pos).cell();
    return snapshot;
}

void BoardView::show(const Board& board) {
    for (const GridPos pos : wholeGrid) tile(pos).show(board[pos]);
    // Comes after the loop above, which shows the target cells too.
    for (const GridPos target : board.targets()) tile(target).changeTargetNum(board.checkAroundNum(target));
}

std::optional<GridPos> BoardView::cellAt(Vec2 point) const {
    const auto inside = toParent().unapply(point);
    for (const GridPos pos : wholeGrid) {
        if (inside && tile(pos).bounds().contains(*inside)) return pos;
    }
    return std::nullopt;
}

bool BoardView::isPlayableAt(Vec2 point) const {
    const auto pos = cellAt(point);
    return pos && tile(*pos).cell().kind == CellKind::FIELD;
}

}  // namespace orlena
