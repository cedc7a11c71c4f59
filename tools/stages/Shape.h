#pragma once

#include <string>
#include <string_view>

#include "rules/Board.h"

namespace orlena::stages {

/// The far corner of the box around a board that lies in the top left of the grid.
GridPos lastCorner(const Board& board);

inline constexpr int waysToLayDown = 8;
/// Where `pos` goes when a board with that far corner is turned or mirrored. Way 0 changes nothing.
GridPos laidDown(GridPos pos, GridPos corner, int way);

/// An empty board from rows such as "_._/.#./_._": playable cells, blocked cells and holes. Throws
/// `std::invalid_argument` on anything else.
Board parseOutline(std::string_view rows);

/// The board as the stage sources draw it: the puzzle, and beside it the placed numbers.
std::string drawBoard(const Board& board);

}  // namespace orlena::stages
