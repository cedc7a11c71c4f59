#pragma once

#include <optional>

#include "rules/Board.h"

namespace orlena::stages {

/// The board solved with as few magics as there can be, proved so by an integer program. None when the
/// board has no solution with numbers up to `lv`.
std::optional<Board> solveWithFewest(Board board, int lv);

}  // namespace orlena::stages
