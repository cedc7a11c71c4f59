#pragma once

#include "play/Demo.h"

// The demonstrations of the extra mode's tips, in the order of their pages. None of them reads the player's
// own records.

namespace orlena {

void showRandomTargets(Demo& demo);
void showSpareLives(Demo& demo);
void showLostLife(Demo& demo);
void showShrinkingLimits(Demo& demo);
void showGlobes(Demo& demo);
void showSampleRanking(Demo& demo);
void showRankResult(Demo& demo);

}  // namespace orlena
