// The library's extra panel, with a button for each board size, and the ranks that it shows.

#include "data/SuspendedRun.h"
#include "framework/Widgets.h"
#include "hub/Home.h"
#include "play/Ornaments.h"

namespace orlena {
namespace {

constexpr int extraTips = 2;

/// The "exstage" dialog that says what a closed size waits for: the story's end, or waves on the size below.
int lockedNotice(const Unlocks& unlocks, int size) {
    // An earned size that is still closed gives 1. Of the sizes not yet earned, 6 has its own
    // text, 2, and the others share 3.
    return unlocks.isExtraSizeEarned(size) ? 1 : size == 6 ? 2 : 3;
}

}  // namespace

// The scores are read first because the rank request sends them.
void Home::getAllExtraScore() {
    for (const ExtraKind kind : allExtraKinds) extraBestScores.at(kind.index()) = getExtraBestScore(kind);
    getAllRankNumber();
}

void Home::getAllRankNumber() {
    RequestBody scores;
    for (const ExtraKind kind : allExtraKinds)
        scores[kind.serial()] = std::to_string(extraBestScores.at(kind.index()));

    post(endpoint::getAllRankNumber, std::move(scores), [this](const Reply& reply) {
        // The ranks arrive after this function has returned, and without a usable reply they stay
        // as they are. If one kind is missing from the reply, the loop stops there: kinds before
        // it have their new rank, and those after it keep the old one.
        if (reply.object() == nullptr) return;
        for (const ExtraKind kind : allExtraKinds) {
            const auto betterPlayers = int64In(*reply.object(), kind.serial());
            if (!betterPlayers) return;
            // The server counts the players who did better, so 0 becomes rank 1 and 41 becomes
            // rank 42. A told rank is therefore at least 1 for any count from 0 up, which leaves 0
            // free to mean that none is known.
            extraRankNumbers.at(kind.index()) = *betterPlayers + 1;
        }
    });
}

void Home::createExtra() {
    Node& panel =
        extraPanel.hold(add(container({frame::width, 660}),
                            {.at = Vec2{lane::right, 840}, .anchor = Anchor::top, .z = hubZ::panel}));
    panel.add(sprite("res/library/title_extra.png"), {.at = panel.fraction(0.5, 1) + Vec2{0, 130}});
    addBars(panel, "res/home/bar.png");

    const auto buttons = panel.add(menu());
    for (int size = ExtraKind::smallestSize; size <= ExtraKind::largestSize; ++size) {
        // The smallest size stands at 0.9 of the panel's height and each larger one 0.2 lower, so
        // the third is at 0.5.
        buttons->add(extraMenu({size}),
                     {.at = panel.fraction(0.5, 0.9 - 0.2 * (size - ExtraKind::smallestSize))});
    }
    buttons->add(tipsButton(extraTips), {.at = Vec2{frame::width * 0.88, -48}});
    buttons->add(closeButton(extraPanel), {.at = Vec2{frame::centre.x, -45}});

    bringIn(panel, [this] {
        // Runs only once the panel has arrived. If the slide is called off by a change of room,
        // the flag stays clear and the tips come up at the next opening.
        if (preferences().flag(Preferences::Flag::extraTipsSeen)) return;
        preferences().setFlag(Preferences::Flag::extraTipsSeen);
        showTips(extraTips);
    });
}

std::shared_ptr<Button> Home::extraMenu(ExtraKind kind) {
    const Unlocks unlocks = bridgeData->unlocks();
    // Read while the button is built and copied into its action, so the lock picture and the
    // response to a press agree.
    const bool open = unlocks.isExtraSizeOpen(kind.size);
    auto world =
        bouncingButton(fmt::format("res/extra/s{}.png", kind.size), 0.76F, [this, kind, open, unlocks] {
            if (open) {
                createExStage(kind);
            } else {
                showNotice("exstage", lockedNotice(unlocks, kind.size));
            }
        });
    world->add(rankPlate(kind), {.at = Vec2{world->centre().x, 20}, .z = 1});
    if (SuspendedRun(files(), bridgeData->saveDir, kind).exists()) {
        world->add(sprite("res/extra/rest2.png"), {.at = world->fraction(1, 0.5), .scale = 0.5, .z = 1});
    }
    if (!open) world->add(sprite("res/item/lock.png"), {.at = world->centre(), .scale = 0.2, .z = 2});
    return world;
}

NodePtr Home::rankPlate(ExtraKind kind) const {
    // A best score of 0 stands for no record. `recordFrame` and `exStageMenu` use the same test,
    // so a change here must be made there too.
    if (extraBestScores.at(kind.index()) == 0) {
        return captioned(sprite("res/extra/frame2.png"), "????", style::extra(font::number, 32).spaced(7));
    }
    return rankStrip(getExtraBestRank(kind), extraRankNumbers.at(kind.index()));
}

}  // namespace orlena
