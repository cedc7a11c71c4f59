#pragma once

#include "framework/Engine.h"

namespace orlena {

/// The motions that screens share, so that every overlay pops in and every refusal shakes alike.
class MoveKavel {
public:
    static Action modalUp(double seconds, Vec2 point);
    /// The way out of an overlay, without its removal.
    static Action modalDown(double seconds);
    static Action moveTouch(double seconds, Vec2 point, double scale);
    /// A shake of the head that ends where it began.
    static Action moveBlockMotion();
    /// Hops and glimmers for ever.
    static Action newJump(Vec2 point, double scale);
    /// Rummaging about.
    static Action gasagoso(Vec2 point);

    /// Fades to one opacity and then to the other, for ever.
    static Action pulse(double firstSeconds, int first, double secondSeconds, int second);
    /// One turn clockwise after another.
    static Action spin(double secondsPerTurn);

    /// Where an overlay waits before `modalUp` and ends after `modalDown`.
    static constexpr Vec2 lowered{0, -50};
};

}  // namespace orlena
