#pragma once

#include <optional>

// The story is one chain of stories, tutorials and chapters, and the stored progress number is the index of
// the link that comes next.

namespace orlena {

/// The progress number once everything is told.
inline constexpr int finalProgress = 19;
/// This story shows the player round the hub, which from then on needs no title before it.
inline constexpr int hubTourStory = 4;

/// Which board the play scene is to build, and in which look.
struct StageSelection {
    int world = 0;
    int stage = 0;
    int lv = 0;  ///< the highest number that may be placed
    int map = 0;

    bool operator==(const StageSelection&) const = default;
};

/// One link of the chain, or the hub.
struct Destination {
    enum class Kind { hub, story, tutorial, chapter };

    Kind kind = Kind::hub;
    /// The number of the story, tutorial or chapter.
    int number = 0;

    bool operator==(const Destination&) const = default;
};

/// What follows when a link has been played to its end.
struct Handover {
    /// The progress number to store before leaving, if it changes.
    std::optional<int> progress;
    /// A story or tutorial here is played as part of the chain; a chapter begins at `firstStageOf` it.
    Destination next;
    /// The length of the fade, in seconds.
    float fade = 1.2F;
    /// Whether later hubs are to open without the title.
    bool passesTitle = false;
};

/// The story or tutorial that a tap on the hub starts, if one is due.
std::optional<Destination> dueAt(int progress);

Handover afterStory(int number, bool fromStory);
Handover afterTutorial(int number, bool fromStory);
/// For a chapter that has just been completed.
Handover afterChapter(int world, int progress);

/// Whether `world` is the chapter that the story waits for.
bool isCurrentChapter(int world, int progress);
/// A chapter is completed only while the story waits for it, so a replay never completes it again.
bool completesChapter(int world, int progress, int finishedStages, int neededStages);
/// A new game's first chapter offers no hints, skips, stage list or way home.
bool isOpeningChapter(int world, int progress);

/// Stage 1 of one of the chain's chapters.
StageSelection firstStageOf(int world);
/// The level and look of a tutorial's board; none for a number that is no tutorial.
std::optional<StageSelection> tutorialSelection(int number);
/// The stage that "next" leads to: the last one is followed by the first.
int stageAfter(int stage, int stageCount);

/// What a progress number from an older save, whose chain was one link shorter, is today.
int migratedProgress(int oldProgress);

}  // namespace orlena
