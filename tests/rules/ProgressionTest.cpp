/*
 * Checks how the story chain moves from one link to the next and what each progress value opens.
 * The after functions turn a finished link into a Handover with the new progress and the next
 * destination; dueAt answers from the progress alone where the hub should lead; Unlocks derives
 * from the same number, plus a few switches, what is open.
 */
#include "rules/Progression.h"

#include <gmock/gmock.h>

#include "rules/Unlocks.h"

namespace orlena {
namespace {

using enum Destination::Kind;
using testing::ElementsAre;

TEST(Progression, EachLinkHandsOverToTheNext) {
    struct Case {
        Handover handover;
        std::optional<int> progress;
        Destination next;
        float fade;
        bool passesTitle;
    };
    // A handover without progress leaves the stored value alone. That happens for a replay, marked
    // false, for story 11 beyond the chain, and for chapter 2 at progress 7, which has already
    // passed it. These lead back to the hub.
    const std::vector<Case> cases{
        {afterStory(1, true), 1, {tutorial, 1}, 1.2F, false},
        {afterTutorial(1, true), 2, {story, 2}, 1.2F, false},
        {afterStory(2, true), 3, {chapter, 1}, 1.2F, false},
        {afterChapter(1, 3), 4, {story, 3}, 1.5F, false},
        {afterStory(3, true), 5, {story, 4}, 2.0F, false},
        {afterStory(4, true), 6, {hub}, 1.2F, true},
        {afterChapter(2, 6), 7, {story, 5}, 1.5F, false},
        {afterStory(5, true), 8, {tutorial, 2}, 1.2F, true},
        {afterTutorial(2, true), 9, {story, 6}, 1.2F, false},
        {afterStory(6, true), 10, {hub}, 1.2F, true},
        {afterChapter(3, 10), 11, {story, 7}, 1.5F, false},
        {afterStory(7, true), 12, {chapter, 4}, 1.2F, true},
        {afterChapter(4, 12), 13, {story, 8}, 1.5F, false},
        {afterStory(8, true), 14, {tutorial, 3}, 1.2F, true},
        {afterTutorial(3, true), 15, {chapter, 5}, 1.2F, false},
        {afterChapter(5, 15), 16, {chapter, 6}, 1.2F, false},
        {afterChapter(6, 16), 17, {story, 9}, 1.5F, false},
        {afterStory(9, true), 18, {story, 10}, 2.0F, true},
        {afterStory(10, true), 19, {hub}, 1.2F, true},
        {afterStory(11, true), {}, {hub}, 1.2F, true},
        {afterStory(5, false), {}, {hub}, 1.2F, false},
        {afterTutorial(3, false), {}, {hub}, 1.2F, false},
        {afterChapter(2, 7), {}, {hub}, 1.5F, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases.data());
        EXPECT_EQ(c.handover.progress, c.progress);
        EXPECT_EQ(c.handover.next, c.next);
        EXPECT_EQ(c.handover.fade, c.fade);
        EXPECT_EQ(c.handover.passesTitle, c.passesTitle);
    }
}

TEST(Progression, TheHubWaitsDuringChaptersAndOutsideTheChain) {
    std::vector<int> waiting;
    for (int progress = -1; progress <= 20; ++progress) {
        if (!dueAt(progress)) waiting.push_back(progress);
    }
    // 3, 6, 10, 12, 15 and 16 are the six chapters, which the player has to finish first; -1, 19
    // and 20 have nothing due.
    EXPECT_THAT(waiting, ElementsAre(-1, 3, 6, 10, 12, 15, 16, 19, 20));
    EXPECT_EQ(dueAt(14), (Destination{tutorial, 3}));

    // Needs the chapter that the progress stands at and the full count, 15 of 15; a chapter
    // already passed is not completed again.
    EXPECT_TRUE(completesChapter(2, 6, 15, 15));
    EXPECT_FALSE(completesChapter(2, 6, 14, 15));
    EXPECT_FALSE(completesChapter(2, 7, 15, 15));
    EXPECT_FALSE(completesChapter(1, 6, 15, 15));
}

/// For things numbered from `first` to `last`, the progress at which each opens; -1 for never in play.
std::vector<int> openings(bool (Unlocks::*isOpen)(int) const, int first, int last, Unlocks unlocks = {}) {
    std::vector<int> found;
    for (int number = first; number <= last; ++number) {
        // Only the progress is rewound for each number; switches set by the caller, such as ex600,
        // hold for the whole search. Ending one past finalProgress means that it did not open.
        unlocks.progress = 0;
        while (unlocks.progress <= finalProgress && !(unlocks.*isOpen)(number)) ++unlocks.progress;
        found.push_back(unlocks.progress <= finalProgress ? unlocks.progress : -1);
    }
    return found;
}

TEST(Unlocks, ThingsOpenAsTheStoryPassesThem) {
    // World 1 is open while it is being played, or quitting during it would strand the player.
    EXPECT_THAT(openings(&Unlocks::isWorldOpen, 0, 8), ElementsAre(-1, 3, 6, 9, 12, 15, 16, -1, -1));
    EXPECT_THAT(openings(&Unlocks::isStoryOpen, 1, 12, {.ex600 = true}),
                ElementsAre(1, 3, 5, 6, 8, 10, 12, 14, 18, 19, 19, -1));
    // Size 6 stays shut although ex700 is set, as each of the two large sizes needs its own
    // switch.
    EXPECT_THAT(openings(&Unlocks::isExtraSizeOpen, 3, 7, {.ex700 = true}), ElementsAre(10, 19, 19, -1, 19));

    const Unlocks developer{.developerSwitch = true};
    EXPECT_TRUE(developer.isWorldOpen(7) && developer.isStoryOpen(12) && developer.isExtraSizeOpen(7));
    // The developer switch does not open tutorials, which still follow the progress.
    EXPECT_THAT(openings(&Unlocks::isTutorialOpen, 1, 5, developer), ElementsAre(2, 9, 15, -1, -1));
}

TEST(Unlocks, FiftyWavesOnAPlainKindEarnTheNextSizeOnce) {
    EXPECT_EQ(newExtraReward({5}, 50, {}), (ExtraReward{6, 11}));
    EXPECT_EQ(newExtraReward({6}, 50, {.ex600 = true}), (ExtraReward{7, 12}));
    EXPECT_FALSE(newExtraReward({5}, 49, {}));
    // The reward was already taken, so it is not given twice.
    EXPECT_FALSE(newExtraReward({5}, 50, {.ex600 = true}));
    EXPECT_FALSE(newExtraReward({5, 1, 0}, 50, {}));
    EXPECT_FALSE(newExtraReward({4}, 50, {}));
}

}  // namespace
}  // namespace orlena
