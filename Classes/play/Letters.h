#pragma once

#include "framework/Engine.h"

// The words that announce the start and the end of a board.

namespace orlena {

/// A word that has a picture for each of its letters.
struct Word {
    std::string_view folder;
    int letters;
    float spacing = 90;
    /// Seconds from one letter to the next.
    double interval = 0.18;
};

namespace word {
inline constexpr Word clear{"res/game/clear", 5};
inline constexpr Word tutorialClear{"res/game/clear", 5, 100};
inline constexpr Word pass{"res/game/pass", 4, 100, 0.2};
inline constexpr Word failed{"res/extra/failed", 6, 90, 0.2};
inline constexpr Word reset{"res/extra/reset", 5, 90, 0.2};
inline constexpr Word finish{"res/extra/finish", 6};
}  // namespace word

/// After `delay`, a hop to `point` while growing to full size.
Action fall(double delay, Vec2 point);
/// The same out of a burst of flowers, which is put on `parent`, an ancestor of the letter.
Action jump(double delay, Vec2 point, Node& parent);

// `up` is the fraction of the frame's height at which the word comes to stand.
void addJumpingWord(Node& parent, const Word& word, double up);
void addFallingWord(Node& parent, const Word& word, double up);

/// Sweeps `heading` and "START" across the frame, and then calls `onEnd`.
void addStartBanner(Node& parent, std::string_view heading, std::function<void()> onEnd);

}  // namespace orlena
