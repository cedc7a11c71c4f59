#include "rules/Reaction.h"

namespace orlena {

Reaction reactionTo(int before, int after) {
    if (after == 0) return Reaction::met;
    if (after > 0 ? after < before : after > before) return Reaction::closer;
    if (before == 0 && after > 0) return Reaction::reopened;
    return Reaction::farther;
}

std::vector<Reaction> reactionsBetween(const Board& before, const Board& after) {
    std::vector<Reaction> reactions;
    for (const GridPos target : after.targets()) {
        const int was = before.remainder(target);
        const int is = after.remainder(target);
        if (was != is) reactions.push_back(reactionTo(was, is));
    }
    return reactions;
}

}  // namespace orlena
