/*
 * Converts boards to and from text and turns or mirrors positions. `parseOutline` translates its
 * signs into cell codes and leaves the building to `decodeBoard`. `drawBoard` uses `lastCorner` to
 * leave out the empty right and bottom of the grid, and `drawCell` for the text of each cell.
 */
#include "tools/stages/Shape.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "rules/Encoding.h"

namespace orlena::stages {
namespace {

std::string drawCell(const Cell& cell) {
    if (cell.kind != CellKind::FIELD) return cell.kind == CellKind::HOLE ? "_" : "#";
    if (cell.targetNum) return std::to_string(*cell.targetNum);
    if (!cell.special) return ".";
    if (cell.special->op == SpecialOp::FIXED) return fmt::format("={}", cell.special->number);
    constexpr std::string_view signs = "?=+-x/";  // indexed by SpecialOp
    return fmt::format("{}{}", cell.special->number, signs[static_cast<size_t>(cell.special->op)]);
}

}  // namespace

GridPos lastCorner(const Board& board) {
    GridPos corner;
    for (const GridPos pos : wholeGrid) {
        // The two maxima are independent, so the corner may itself be a hole: cells at (2, 0) and
        // (0, 1) give (2, 1).
        if (board[pos].kind != CellKind::HOLE)
            corner = {std::max(corner.x, pos.x), std::max(corner.y, pos.y)};
    }
    return corner;
}

// The mirroring comes before the swap, because `corner` belongs to the board as it was. With
// corner (2, 1), way 5 takes (0, 0) to (2, 0) and then to (0, 2).
GridPos laidDown(GridPos pos, GridPos corner, int way) {
    if ((way & 1) != 0) pos.x = corner.x - pos.x;
    if ((way & 2) != 0) pos.y = corner.y - pos.y;
    if ((way & 4) != 0) std::swap(pos.x, pos.y);
    return pos;
}

Board parseOutline(std::string_view rows) {
    // '9' is the code for a hole, so short rows and absent rows are filled up with holes.
    std::string cells(gridCells, '9');
    GridPos pos;
    for (const char sign : rows) {
        if (sign == '/') {
            pos = {0, pos.y + 1};
            continue;
        }
        const auto kind = std::string_view(".#_").find(sign);
        if (kind == std::string_view::npos || !pos.isOnGrid()) {
            throw std::invalid_argument("an outline is up to 7 rows of up to 7 of . # _ with / between them");
        }
        cells[pos.index()] = "a09"[kind];
        ++pos.x;
    }
    return decodeBoard({cells});
}

std::string drawBoard(const Board& board) {
    const GridPos corner = lastCorner(board);
    size_t width = 0;
    for (const GridPos pos : wholeGrid) width = std::max(width, drawCell(board[pos]).size());

    std::string drawing;
    for (int y = 0; y <= corner.y; ++y) {
        std::string numbers;
        for (int x = 0; x <= corner.x; ++x) {
            const Cell& cell = board[{x, y}];
            drawing += fmt::format("{:<{}} ", drawCell(cell), width);
            numbers += cell.selectNo != 0 ? fmt::format(" {}", cell.selectNo) : " .";
        }
        drawing += " | " + numbers + '\n';
    }
    return drawing;
}

}  // namespace orlena::stages
