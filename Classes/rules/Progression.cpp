/*
 * Walks the player along a fixed chain of stories, tutorials and chapters. `after` finds the link
 * that ended and hands over the index of the following one, which the caller stores as progress.
 * The functions for each kind of link add the fade and the title rule. Replays get a `Handover`
 * without progress, so they never move the chain.
 */
#include "rules/Progression.h"

#include <algorithm>
#include <array>

namespace orlena {
namespace {

using enum Destination::Kind;

struct Link {
    Destination what;
    /// The player comes to it by way of the hub, not straight from the link before.
    bool viaHub = false;
};

// Indexed by progress number.
constexpr std::array<Link, finalProgress + 1> chain{{
    {{story, 1}},         {{tutorial, 1}},      {{story, 2}},   {{chapter, 1}},  {{story, 3}},
    {{story, 4}},         {{chapter, 2}, true}, {{story, 5}},   {{tutorial, 2}}, {{story, 6}},
    {{chapter, 3}, true}, {{story, 7}},         {{chapter, 4}}, {{story, 8}},    {{tutorial, 3}},
    {{chapter, 5}},       {{chapter, 6}},       {{story, 9}},   {{story, 10}},   {{hub}},
}};

struct Look {
    int lv;
    int map;
};
// Indexed by chapter or tutorial number less 1.
constexpr std::array<Look, 6> chapterLooks{{{1, 1}, {1, 1}, {2, 2}, {2, 1}, {3, 3}, {3, 3}}};
constexpr std::array<Look, 5> tutorialLooks{{{1, 1}, {2, 2}, {3, 3}, {5, 4}, {6, 5}}};

constexpr float chapterEndFade = 1.5F;
constexpr float storyToStoryFade = 2.0F;

// Progress outside the chain reads as the hub, so no chapter, story or tutorial matches it.
Destination linkAt(int progress) {
    return progress >= 0 && progress <= finalProgress ? chain[progress].what : Destination{};
}

/// What is outside the chain, such as an epilogue, leads back to the hub.
Handover after(Destination ended) {
    const auto link = std::ranges::find(chain, ended, &Link::what);
    if (link == chain.end()) return {};
    // Stays inside the chain because its last link is the hub, which no caller passes as `ended`.
    const auto next = link + 1;
    // Progress advances even when the way leads through the hub: story 4 is link 5, so 6 is
    // stored, but chapter 2 is left for the player to enter from the hub.
    return {static_cast<int>(next - chain.begin()), next->viaHub ? Destination{} : next->what};
}

}  // namespace

std::optional<Destination> dueAt(int progress) {
    const Destination link = linkAt(progress);
    if (link.kind == story || link.kind == tutorial) return link;
    return std::nullopt;
}

Handover afterStory(int number, bool fromStory) {
    if (!fromStory) return {};
    Handover handover = after({story, number});
    if (handover.next.kind == story) handover.fade = storyToStoryFade;
    // Applies to epilogues as well, whose numbers are above the chain's stories.
    handover.passesTitle = number >= hubTourStory;
    return handover;
}

Handover afterTutorial(int number, bool fromStory) {
    return fromStory ? after({tutorial, number}) : Handover{};
}

Handover afterChapter(int world, int progress) {
    // `progress` must be the value from before the handover is stored; with the new one the
    // chapter counts as a replay.
    Handover handover = isCurrentChapter(world, progress) ? after({chapter, world}) : Handover{};
    // Only chapter 5, which runs straight into chapter 6, keeps the default fade.
    if (handover.next.kind != chapter) handover.fade = chapterEndFade;
    return handover;
}

bool isCurrentChapter(int world, int progress) {
    return linkAt(progress) == Destination{chapter, world};
}

bool completesChapter(int world, int progress, int finishedStages, int neededStages) {
    return isCurrentChapter(world, progress) && finishedStages >= neededStages;
}

bool isOpeningChapter(int world, int progress) {
    return world == 1 && isCurrentChapter(world, progress);
}

StageSelection firstStageOf(int world) {
    // `at` throws for a world outside 1 to 6.
    const Look look = chapterLooks.at(world - 1);
    return {world, 1, look.lv, look.map};
}

std::optional<StageSelection> tutorialSelection(int number) {
    if (number < 1 || number > std::ssize(tutorialLooks)) return std::nullopt;
    const Look look = tutorialLooks[number - 1];
    return StageSelection{.lv = look.lv, .map = look.map};
}

int stageAfter(int stage, int stageCount) {
    return stage < stageCount ? stage + 1 : 1;
}

int migratedProgress(int oldProgress) {
    // The link added to the chain sits at index 10, so 10 to 18 move up by one. 19 stays, which
    // keeps the result within `finalProgress`. Apply this once per save: a second pass would turn
    // 10 into 12.
    return oldProgress >= 10 && oldProgress <= 18 ? oldProgress + 1 : oldProgress;
}

}  // namespace orlena
