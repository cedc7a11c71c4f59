#pragma once

#include <vector>

#include "platform/storage/Files.h"
#include "rules/Progression.h"
#include "rules/Unlocks.h"

namespace orlena {

/// One chapter, which the hub calls a world.
struct Chapter {
    int no = 0;
    int lv = 0;
    int map = 0;
    /// The number of finished stages that completes it.
    int clear = 0;

    StageSelection select(int stage) const { return {no, stage, lv, map}; }

    bool operator==(const Chapter&) const = default;
};

/// The table of all chapters.
class ChapterList {
public:
    explicit ChapterList(platform::Files& files);

    const std::vector<Chapter>& all() const { return chapters_; }
    /// All zeros when the list lacks it.
    Chapter find(int world) const;
    /// The number of finished stages that completes the chapter; 30 when the list lacks it.
    int neededStages(int world) const;
    /// The chapters that the player may enter, the latest first.
    std::vector<Chapter> open(const Unlocks& unlocks) const;

private:
    const Chapter* lookUp(int world) const;

    std::vector<Chapter> chapters_;
};

}  // namespace orlena
