#pragma once

#include "data/Preferences.h"

// What every hub sets up for the screens that follow it. Each step is harmless when it is done again, and
// a screen that is started without a hub has them done for it.

namespace orlena {

/// Names the save and log folders in `BridgeData`, and creates them.
void prepareFolders();
/// Loads the music and applies the three stored volumes.
void prepareSound();
void applyVolume(Preferences::Volume volume);
void registerCharacters();

}  // namespace orlena
