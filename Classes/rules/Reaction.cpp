/*
 * Compares remainders by side of 0: 5 to 2 is closer, 0 to 2 reopened, 3 to -1 farther.
 */
#include "rules/Reaction.h"

namespace orlena {

Reaction reactionTo(int before, int after) {
    if (after == 0) return Reaction::met;
    if (after > 0 ? after < before : after > before) return Reaction::closer;
    if (before == 0 && after > 0) return Reaction::reopened;
    return Reaction::farther;
}

}  // namespace orlena
