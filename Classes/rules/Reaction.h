#pragma once

namespace orlena {

/// How a change of one target's remainder strikes whoever is watching.
enum class Reaction {
    closer,    ///< nearer to 0, on the same side of it
    met,       ///< reached 0
    reopened,  ///< was 0 and lacks something again
    farther,   ///< away from 0, or over it
};

/// The characters' view of a remainder that went from `before` to a different `after`.
Reaction reactionTo(int before, int after);

}  // namespace orlena
