/*
 * Turns stored strings into a `Board` and back. `cut` slices a string into chunks of one width,
 * and decoding reads a place and a payload from each. Encoding walks the grid row by row and
 * writes the same widths, so a width changed on one side must change on the other.
 */
#include "rules/Encoding.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace orlena {
namespace {

constexpr size_t placeWidth = 2;
constexpr size_t numberWidth = 3;

struct Chunk {
    GridPos pos;
    std::string_view payload;
};

/// Text that is no number reads as 0.
int numberIn(std::string_view text) {
    // `from_chars` leaves this untouched when it can read no number, which makes 0 the fallback.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::vector<Chunk> cut(std::string_view text, size_t payloadWidth) {
    const size_t width = placeWidth + payloadWidth;
    std::vector<Chunk> chunks;
    // An unfinished chunk at the end is shorter than `width` and ends the loop.
    for (; text.size() >= width; text.remove_prefix(width)) {
        // The row comes first in the text: "25" is row 2, column 5.
        const GridPos pos{.x = numberIn(text.substr(1, 1)), .y = numberIn(text.substr(0, 1))};
        if (pos.isOnGrid()) chunks.push_back({pos, text.substr(placeWidth, payloadWidth)});
    }
    return chunks;
}

std::string placeText(GridPos pos) {
    return std::to_string(pos.y) + std::to_string(pos.x);
}

/// Clamped, since a wider number would shift every chunk behind it.
std::string numberText(int number) {
    const std::string sign = number < 0 ? "-" : "";
    const auto digits = std::to_string(std::abs(std::clamp(number, lowestChunkNumber, highestChunkNumber)));
    // The sign takes one of the three characters, so -5 becomes "-05" and 12 becomes "012".
    return sign + std::string(numberWidth - sign.size() - digits.size(), '0') + digits;
}

}  // namespace

Board decodeBoard(const BoardStrings& strings) {
    Board board;
    for (size_t i = 0; i < std::min(strings.stage.size(), wholeGrid.size()); ++i) {
        Cell& cell = board[wholeGrid[i]];
        cell.tile = strings.stage[i];
        cell.kind = fieldChar(cell.tile);
    }
    for (const auto& [pos, payload] : cut(strings.special, 1 + numberWidth)) {
        // "25p012" puts PLUS with 12 at row 2, column 5. A later chunk for the same place
        // overwrites an earlier one.
        board[pos].special = Special{specialOpOf(payload[0]), numberIn(payload.substr(1))};
    }
    for (const auto& [pos, payload] : cut(strings.target, numberWidth))
        board[pos].targetNum = numberIn(payload);
    for (const auto& [pos, payload] : cut(strings.answer, 1)) board[pos].answerNum = numberIn(payload);
    return board;
}

BoardStrings encodeBoard(const Board& board) {
    // The answer comes from `selectNo`; the board's own `answerNum` is not written.
    BoardStrings strings{.answer = encodePlacedNumbers(board)};
    for (const GridPos pos : wholeGrid) {
        const Cell& cell = board[pos];
        // A cell without a tile is written as a playable one, since skipping it would shift all
        // the cells behind it.
        strings.stage += cell.tile != 0 ? cell.tile : 'a';
        if (cell.special) {
            strings.special += placeText(pos) + letterOf(cell.special->op) + numberText(cell.special->number);
        }
        if (cell.targetNum) strings.target += placeText(pos) + numberText(*cell.targetNum);
    }
    return strings;
}

std::string encodePlacedNumbers(const Board& board) {
    std::string chunks;
    for (const GridPos pos : wholeGrid) {
        // Answer chunks hold a single digit, so placed numbers must stay below 10.
        if (board[pos].selectNo > 0) chunks += placeText(pos) + std::to_string(board[pos].selectNo);
    }
    return chunks;
}

std::vector<GridPos> decodePlaces(std::string_view chunks) {
    std::vector<GridPos> places;
    for (const Chunk& chunk : cut(chunks, 0)) places.push_back(chunk.pos);
    return places;
}

}  // namespace orlena
