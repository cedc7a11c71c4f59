#pragma once

#include "platform/base/Geometry.h"

namespace platform {

/// The one finger, in the design area.
struct Touch {
    Vec2 location;
    Vec2 start;
    /// Seconds on the director's clock.
    double time = 0;
};

/// How a node listens to touches. One-by-one listeners are asked first, front to back.
enum class TouchMode {
    none,
    /// One by one; a touch that it takes goes on to the listeners behind.
    sharing,
    /// One by one; a touch that it takes goes no further.
    swallowing,
    /// Swallows, and also follows the touches that its descendants swallow, as a scroll view must.
    overseeing,
    /// Gets only what nobody swallowed.
    allAtOnce,
};

}  // namespace platform
