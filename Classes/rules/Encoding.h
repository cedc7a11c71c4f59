#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/Board.h"

namespace orlena {

/// A board as the tables store it. All but `stage` are runs of fixed-width chunks, each of which begins
/// with a row digit and a column digit.
struct BoardStrings {
    std::string stage;    ///< one tile character per cell, row by row
    std::string special;  ///< "25p012": the operation's letter and its number
    std::string target;   ///< "33-05": the target's number
    std::string answer;   ///< "012": the model answer's number

    bool operator==(const BoardStrings&) const = default;
};

/// The numbers that fit a chunk.
inline constexpr int lowestChunkNumber = -99;
inline constexpr int highestChunkNumber = 999;

/// The board before the first move. Bad data never fails: chunks off the grid and unfinished ones are
/// skipped, a long cell string is cut, and cells that a short one does not reach are playable.
Board decodeBoard(const BoardStrings& strings);

/// The board as a stage whose model answer is the numbers now placed on it.
BoardStrings encodeBoard(const Board& board);

/// The placed numbers as answer chunks.
std::string encodePlacedNumbers(const Board& board);

/// The places named by a run of bare row and column chunks, as extra patterns have them.
std::vector<GridPos> decodePlaces(std::string_view chunks);

}  // namespace orlena
