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

namespace {

/// The places that a run of chunks names on the square, as `rotation` lays them.
std::vector<GridPos> layPlaces(std::string_view chunks, int size, ExtraRotation rotation) {
    auto places = decodePlaces(chunks);
    std::erase_if(places, [size](GridPos pos) { return pos.x >= size || pos.y >= size; });
    for (GridPos& pos : places) pos = rotation.changePoint(pos, size - 1);
    std::erase_if(places, [](GridPos pos) { return !pos.isOnGrid(); });
    return places;
}

}  // namespace

Board makeExtraBoard(const BoardStrings& pattern, int size, const RandomInt& random) {
    return layExtraBoard(pattern, size, ExtraRotation::draw(random), random);
}

Board layExtraBoard(const BoardStrings& pattern, int size, ExtraRotation rotation, const RandomInt& random) {
    Board board = decodeBoard({.stage = pattern.stage});
    for (const GridPos pos : layPlaces(pattern.answer, size, rotation))
        board[pos].answerNum = random(1, extraLevel);
    for (const GridPos pos : layPlaces(pattern.target, size, rotation)) board[pos].targetNum = 0;
    board.placeModelAnswer();
    board.fitTargets();
    board.clearNumbers();
    return board;
}

bool isPlayablePattern(const BoardStrings& pattern, int size) {
    // A seal asks for nothing only when no number of the answer lies beside it, whatever the numbers are and
    // however the pattern is laid.
    if (layExtraBoard(pattern, size, {}, [](int low, int) { return low; }).isSolved()) return false;
    // The cells stay where they are while the places turn.
    const Board cells = decodeBoard({.stage = pattern.stage});
    for (int turns = 0; turns < 4; ++turns) {
        for (const auto& [rows, columns] : {std::pair{false, false}, {true, false}, {false, true}}) {
            const ExtraRotation rotation{turns, rows, columns};
            const auto targets = layPlaces(pattern.target, size, rotation);
            // A seal on a hole would not be seen.
            if (std::ranges::any_of(targets, [&](GridPos pos) { return cells[pos].kind == CellKind::HOLE; }))
                return false;
            for (const GridPos pos : layPlaces(pattern.answer, size, rotation)) {
                if (cells[pos].kind != CellKind::FIELD || std::ranges::find(targets, pos) != targets.end())
                    return false;
            }
        }
    }
    return true;
}

}  // namespace orlena
