/*
 * Lays out a stage's screen and decides where play goes once the stage is cleared or skipped. In
 * the normal mode a clear is recorded in the chapter's progress, as a skip is, and the new count
 * decides whether the chapter is complete. Either way out then advances the stage in the shared
 * bridgeData and passes to stageNext, which opens the next scene. That order matters, because
 * stageNext judges the stage it finds in bridgeData.
 */
#include "play/Game.h"

#include "data/ChapterList.h"
#include "data/StageTable.h"
#include "framework/SceneFlow.h"
#include "play/Letters.h"
#include "play/StageList.h"

namespace orlena {
namespace {

constexpr int retryDialog = 1;

namespace witch {
constexpr int startOver = 102;
constexpr int fromTheTop = 103;
}  // namespace witch

}  // namespace

void Game::createStageShow() {
    addSurroundings(fmt::format("{}-{}", bridgeData->world, bridgeData->stage));
    addSettingsButton(frame::at(0.71, 0.76));
    createStage();
    if (isOpeningChapter(bridgeData->world, progress)) return;

    const auto hanging = [](float x) {
        return Placement{.at = Vec2{x, belowHeader}, .anchor = Anchor::top, .scale = 0.8};
    };
    addHudButton("res/game/gm_list.png", hanging(40), [this] {
        createVavuzevTalk(voice::whichStage);
        popIn(StageList::create(), dialogZ);
    });
    addHudButton("res/game/reset.png", hanging(120), [this] {
        askWitch(retryDialog, witch::startOver, witch::fromTheTop, [] { flow::toPlay(boardFade); });
    });
    addHomeButton();
    addHelpButtons();
}

void Game::result() {
    const bool story = inMode(GameMode::NORMAL);
    bool complete = false;
    if (story) {
        // The clear is saved first, so that the count being checked already includes it.
        complete = stageNextCheck(dataSave());
        bridgeData->coin += coinsFor(grade());
        changeItem();
    }

    // The stage advances when this callback runs, not here. Until then bridgeData still names the
    // cleared stage, which is why the playability test below works out stageAfter for itself.
    const auto next = [this, complete] {
        advanceStage();
        stageNext(complete);
    };
    const ResultButtons buttons = showClearResult(next, [] { flow::toPlay(boardFade); });
    // With a comment of 4 seconds the buttons are held back for 5.5.
    if (complete) buttons.holdBack(commentSeconds() + 1.5);
    if (complete || isOpeningChapter(bridgeData->world, progress)) {
        buttons.home->setVisible(false);
        buttons.list->setVisible(false);
    }
    // As the stage room does, it offers no stage that cannot be played, and the ways back instead.
    if (story && !complete && !stagePlayable(stageAfter(bridgeData->stage, stageCount_))) {
        buttons.next->setVisible(false);
        buttons.home->setVisible(true);
        buttons.list->setVisible(true);
    }
}

int Game::dataSave() {
    ChapterProgress chapter = chapterProgress();
    chapter.recordClear(bridgeData->selection(), board());
    return chapter.finishedCount();
}

void Game::stagePass() {
    // The same flag guards clearCheck, so a board ends once, by a skip or by a clear, and repeated
    // calls do nothing.
    if (std::exchange(finished, true)) return;
    addJumpingWord(*this, word::pass, 0.52);
    after(3.6, [this] { passSave(); });
}

void Game::passSave() {
    ChapterProgress chapter = chapterProgress();
    chapter.recordSkip(bridgeData->selection());
    advanceStage();
    stageNext(stageNextCheck(chapter.finishedCount()));
}

bool Game::stageNextCheck(int count) const {
    return completesChapter(bridgeData->world, progress, count,
                            ChapterList(files()).neededStages(bridgeData->world));
}

void Game::advanceStage() {
    // Outside the normal mode the stage is an extra pattern, which stays the same when no playable
    // one is found.
    bridgeData->stage = inMode(GameMode::NORMAL) ? stageAfter(bridgeData->stage, stageCount_) : nextPattern();
}

bool Game::stagePlayable(int stage) const {
    return StageTable::ofChapter(files(), bridgeData->world).playable(stage, bridgeData->lv).has_value();
}

void Game::stageNext(bool complete) {
    // A completed chapter goes first: its handover does not depend on whether the advanced stage
    // can be played.
    if (complete) return follow(afterChapter(bridgeData->world, progress));
    // After a skip, say, to a stage that its play scene would only go back from.
    if (inMode(GameMode::NORMAL) && !stagePlayable(bridgeData->stage)) return goHome();
    sayOnward();
    flow::toPlay(boardFade);
}

void Game::follow(const Handover& handover) {
    // The music plays on only when the way leads straight to another chapter.
    if (handover.next.kind != Destination::Kind::chapter) stopMusic();
    flow::follow(handover);
}

}  // namespace orlena
