#pragma once

#include <optional>
#include <vector>

#include "rules/Board.h"

namespace orlena::stages {

/// What a designer asks of a stage, beside its outline.
struct Recipe {
    int lv = 1;
    /// Steps that must compare two targets.
    int pairs = 0;
    /// How many magics the best solution saves on the model answer.
    int beatenBy = 0;
    /// Some solution must be worse than the model answer. Without this or `beatenBy`, there is only one.
    bool leeway = false;
    /// The most targets that may be 0, and the fewest that must be negative.
    int zeros = 1;
    int negatives = 0;
    /// The most that targets may take of the playable cells. Fewer look better, and are harder to arrange.
    double targetShare = 0.42;
    /// Each is laid on one cell and on its mirror images.
    std::vector<Special> specials;
};

/// Fills an outline with targets and special cells that share its symmetry, and with a model answer that
/// can be reached without guessing. It anneals from `seed`; none when that run misses the recipe.
std::optional<Board> compose(const Board& outline, const Recipe& recipe, unsigned seed);

}  // namespace orlena::stages
