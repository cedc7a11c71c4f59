#pragma once

#include "play/Demo.h"

// The demonstrations of the extra mode's tips, in the order of their pages. None of them reads the player's
// own records.

namespace orlena {

void showRandomTargets(Demo& demo);
void showSpareLives(Demo& demo);
void showLostLife(Demo& demo);
/// Runs the clock of a sample wave from its start, and tells `onTick` how many seconds have passed.
void showRunningTimer(Demo& demo, std::function<void(float)> onTick);
void showShrinkingLimits(Demo& demo);
/// These two take the sample wave as cleared after `elapsed` seconds.
void showWaveFigures(Demo& demo, float elapsed);
void showWavePoints(Demo& demo, float elapsed);
void showGlobes(Demo& demo);
void showSampleRanking(Demo& demo);
void showRankResult(Demo& demo);

}  // namespace orlena
