#pragma once

#include "framework/Engine.h"

// Lively little pieces that the lessons share with the screens they explain.

namespace orlena {

/// Crouches, leaps and lands at `point`, for ever.
Action celebration(Vec2 point);

/// Lets a spray of sparks go off behind the middle of `node`.
void addFlowers(Node& node);

/// A brown arrow that nudges to the right for ever, growing from `scale` to `reachScale` on the way.
std::shared_ptr<Sprite> nudgingArrow(double seconds, float scale, float reachScale,
                                     std::string_view picture = "res/game/explanation/arrow.png");

/// A strip that leads from the rank a score once had to the rank it has now.
std::shared_ptr<Sprite> rankStrip(std::int64_t then, std::int64_t now);

}  // namespace orlena
