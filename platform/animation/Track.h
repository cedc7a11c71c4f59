#pragma once

#include <vector>

namespace platform {

/// One number that moves through a looping animation, easing from key to key and from the last key round to
/// the first.
struct Track {
    struct Key {
        float frame = 0;
        float value = 0;
    };

    /// At least one, with rising frames that lie within the loop.
    std::vector<Key> keys;

    float valueAt(float frame, float loopLength) const;
};

}  // namespace platform
