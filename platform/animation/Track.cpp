/*
 * Finds the keys on either side of a frame, borrowing one from the neighbouring pass of the loop
 * where needed, and eases between them.
 */
#include "platform/animation/Track.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Track::valueAt(float frame, float loopLength) const {
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    const Key from =
        next == keys.begin() ? Key{keys.back().frame - loopLength, keys.back().value} : *(next - 1);
    // With a loop of 60 and keys at 10 and 50, frame 55 lies between 50 and 70: a share of 0.25,
    // eased to about 0.16.
    const Key to = next == keys.end() ? Key{keys.front().frame + loopLength, keys.front().value} : *next;
    const float share = (frame - from.frame) / (to.frame - from.frame);
    return std::lerp(from.value, to.value, share * share * (3 - 2 * share));
}

}  // namespace platform
