#pragma once

#include <cstdint>
#include <optional>

#include "rules/ExtraKind.h"

namespace orlena {

/// What the hub offers, given how far the player has come.
struct Unlocks {
    int progress = 0;
    /// The 6 x 6 and 7 x 7 extra boards have been earned, each with its epilogue.
    bool ex600 = false;
    bool ex700 = false;
    bool developerSwitch = false;

    bool isWorldOpen(int world) const;
    /// Whether the library replays it.
    bool isStoryOpen(int story) const;
    bool isTutorialOpen(int tutorial) const;

    /// The library's extra entry: 1 unheard of, 2 announced, 3 open.
    int extraEntryStep() const;
    bool isExtraOpen() const;
    bool isExtraSizeOpen(int size) const;
    /// Whether the size asks for no waves on the size below it, or has had them.
    bool isExtraSizeEarned(int size) const;

    /// The library's alliance entry, from 1 to 3, as the story gets nearer to it.
    int allianceEntryStep() const;
    bool isAllianceOpen() const;
};

/// What enough waves on one extra kind earn.
struct ExtraReward {
    int size = 0;   ///< the board size that opens: 6 or 7
    int story = 0;  ///< the epilogue that is told

    bool operator==(const ExtraReward&) const = default;
};

/// The reward that `kind` has earned once its kept runs hold `totalWaves`, unless `unlocks` has it already.
std::optional<ExtraReward> newExtraReward(ExtraKind kind, int64_t totalWaves, const Unlocks& unlocks);

}  // namespace orlena
