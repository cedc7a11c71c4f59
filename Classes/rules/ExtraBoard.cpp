#include "rules/ExtraBoard.h"

#include <algorithm>
#include <utility>

namespace orlena {

ExtraRotation ExtraRotation::draw(const RandomInt& random) {
    return {.turns = random(0, 3), .mirrorRows = random(0, 1) == 1, .mirrorColumns = random(0, 1) == 1};
}

GridPos ExtraRotation::changePoint(GridPos pos, int last) const {
    for (int turn = 0; turn < turns; ++turn) pos = {.x = pos.y, .y = last - pos.x};
    if (mirrorColumns) return {last - pos.x, pos.y};
    if (mirrorRows) return {pos.x, last - pos.y};
    return pos;
}

Board makeExtraBoard(const BoardStrings& pattern, int size, const RandomInt& random) {
    return layExtraBoard(pattern, size, ExtraRotation::draw(random), random);
}

Board layExtraBoard(const BoardStrings& pattern, int size, ExtraRotation rotation, const RandomInt& random) {
    const auto placesOf = [&](const std::string& chunks) {
        auto places = decodePlaces(chunks);
        std::erase_if(places, [size](GridPos pos) { return pos.x >= size || pos.y >= size; });
        for (GridPos& pos : places) pos = rotation.changePoint(pos, size - 1);
        std::erase_if(places, [](GridPos pos) { return !pos.isOnGrid(); });
        return places;
    };

    Board board = decodeBoard({.stage = pattern.stage});
    for (const GridPos pos : placesOf(pattern.answer)) board[pos].answerNum = random(1, extraLevel);
    for (const GridPos pos : placesOf(pattern.target)) board[pos].targetNum = 0;
    board.placeModelAnswer();
    board.fitTargets();
    board.clearNumbers();
    return board;
}

bool isPlayablePattern(const BoardStrings& pattern, int size) {
    // A seal asks for nothing only when no number of the answer lies beside it, whatever the numbers are.
    const RandomInt lowest = [](int low, int) { return low; };
    for (int turns = 0; turns < 4; ++turns) {
        for (const auto& [rows, columns] : {std::pair{false, false}, {true, false}, {false, true}}) {
            const Board board = layExtraBoard(pattern, size, {turns, rows, columns}, lowest);
            const auto answer = board.hintsLeft();
            if (board.isSolved() ||
                !std::ranges::all_of(answer, [&](GridPos pos) { return board[pos].isOpen(); }))
                return false;
        }
    }
    return true;
}

}  // namespace orlena
