#pragma once

#include "tools/stages/Puzzle.h"

namespace orlena::stages {

/// The steps by which a careful player reaches a stage's model answer. The game has no pencil marks, so a
/// step counts only if it settles a cell outright, and the player always takes the simplest one there is.
struct Reasoning {
    int numbers = 0;  ///< placed in all
    int singles = 0;  ///< steps that need one target
    int pairs = 0;    ///< steps that compare two targets
    int choices = 0;  ///< times that nothing is forced, and whatever looks possible does lead to a solution
    int guesses = 0;  ///< times that nothing is forced, and something that looks possible is a dead end

    /// The measure by which a chapter's stages are ordered.
    int difficulty() const { return numbers + singles + 4 * pairs + choices + 20 * guesses; }
};

/// Settles cells for as long as one target or one pair forces any, and counts the steps.
void deduce(const Puzzle& puzzle, Candidates& known, Reasoning& steps);

/// Plays the whole stage. Its model answer must be a solution.
Reasoning reasonThrough(const Board& board, int lv);

}  // namespace orlena::stages
