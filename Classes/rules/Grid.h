#pragma once

#include <array>
#include <vector>

namespace orlena {

/// Every board lies on a grid of this many columns and rows; a smaller one is padded with holes.
inline constexpr int gridSize = 7;
inline constexpr int gridCells = gridSize * gridSize;

/// A place on the grid: column x from the left, row y from the top.
struct GridPos {
    int x = 0;
    int y = 0;

    constexpr bool isOnGrid() const { return x >= 0 && x < gridSize && y >= 0 && y < gridSize; }
    /// Its number when the grid is read row by row, from 0.
    constexpr int index() const { return y * gridSize + x; }

    bool operator==(const GridPos&) const = default;
};

/// All places, row by row.
inline constexpr std::array<GridPos, gridCells> wholeGrid = [] {
    std::array<GridPos, gridCells> places;
    for (int i = 0; i < gridCells; ++i) places[i] = {i % gridSize, i / gridSize};
    return places;
}();

/// The up to eight places of the grid that touch `centre`.
std::vector<GridPos> neighbours(GridPos centre);

}  // namespace orlena
