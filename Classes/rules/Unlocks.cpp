/*
 * Answers what is open by comparing the progress number with fixed thresholds. Stories take theirs
 * from the chain in `Progression`, while epilogues follow the extra board size they come with.
 * `newExtraReward` reports a size newly earned, and the `ex600` and `ex700` flags then open it.
 * The developer switch overrides some of the checks, but not all.
 */
#include "rules/Unlocks.h"

#include <algorithm>
#include <array>
#include <span>

#include "rules/Progression.h"

namespace orlena {
namespace {

// The progress numbers from which things are open. Those above `finalProgress` are never reached in play.
constexpr std::array worldsOpenAt{3, 6, 9, 12, 15, 16, 21};
constexpr std::array tutorialsOpenAt{2, 9, 15, 22, 22};
constexpr int extraAnnouncedAt = 6;
constexpr int extraOpensAt = 10;
constexpr int allianceOpensAt = 10;
constexpr int allianceLastStepAt = 12;

constexpr std::array<ExtraReward, 2> extraRewards{{{6, 11}, {7, 12}}};
constexpr int wavesForReward = 50;

// Numbers count from 1, and one outside the table is never reached.
bool isReached(std::span<const int> thresholds, int number, int progress) {
    return number >= 1 && number <= std::ssize(thresholds) && progress >= thresholds[number - 1];
}

}  // namespace

bool Unlocks::isWorldOpen(int world) const {
    return developerSwitch || isReached(worldsOpenAt, world, progress);
}

bool Unlocks::isStoryOpen(int story) const {
    if (developerSwitch) return true;
    const auto reward = std::ranges::find(extraRewards, story, &ExtraReward::story);
    // Epilogues must be handled before the chain is asked, since `afterStory` gives no progress
    // for them.
    if (reward != extraRewards.end()) return isExtraSizeOpen(reward->size);
    const auto toldAt = afterStory(story, true).progress;
    // A story opens once the chain has moved past it: story 3 is link 4, so it opens at 5.
    return toldAt && progress >= *toldAt;
}

bool Unlocks::isTutorialOpen(int tutorial) const {
    return isReached(tutorialsOpenAt, tutorial, progress);
}

int Unlocks::extraEntryStep() const {
    if (isExtraOpen()) return 3;
    return progress >= extraAnnouncedAt ? 2 : 1;
}

bool Unlocks::isExtraOpen() const {
    return progress >= extraOpensAt;
}

bool Unlocks::isExtraSizeOpen(int size) const {
    if (developerSwitch) return true;
    if (size == ExtraKind::smallestSize) return isExtraOpen();
    // Sizes 4 and 5 need only the finished story, as `isExtraSizeEarned` is true for them; 6 and 7
    // need their flag too.
    return progress >= finalProgress && isExtraSizeEarned(size);
}

bool Unlocks::isExtraSizeEarned(int size) const {
    if (size == 6) return ex600;
    if (size == 7) return ex700;
    return true;
}

int Unlocks::allianceEntryStep() const {
    if (progress >= allianceLastStepAt) return 3;
    return progress >= allianceOpensAt ? 2 : 1;
}

bool Unlocks::isAllianceOpen() const {
    // Needs both, unlike the checks above, where the switch alone is enough.
    return developerSwitch && progress >= allianceOpensAt;
}

std::optional<ExtraReward> newExtraReward(ExtraKind kind, int64_t totalWaves, const Unlocks& unlocks) {
    if (totalWaves < wavesForReward) return std::nullopt;
    for (const ExtraReward& reward : extraRewards) {
        // The kind built here has `difficult` and `special` at 0, so only "500" earns size 6 and
        // only "600" size 7. The same reward comes back on each call until its flag is set.
        if (kind == ExtraKind{reward.size - 1} && !unlocks.isExtraSizeEarned(reward.size)) return reward;
    }
    return std::nullopt;
}

}  // namespace orlena
