/*
 * Ends an extra run, or puts it to rest for later. extraFinish() records the run through
 * extraSave(), shows its card on a panel that slides in, and adds the buttons that lead to a new
 * run, home or the ranking. It is reached from a wave's result, from the finish button during a
 * wave, or from endRunOutOfPatterns() once the scene is in view. extraRest() records nothing and
 * stores the run instead.
 */
#include "play/Game.h"

#include "data/StageTable.h"
#include "data/SuspendedRun.h"
#include "framework/SceneFlow.h"
#include "framework/Widgets.h"
#include "online/Ranking.h"
#include "play/Letters.h"

namespace orlena {
namespace {

// `across` is a fraction of the frame's width: 0.5 is the middle, while -0.5 and 1.5 lie one full
// width to the left and right of it.
Action slideTo(double across) {
    return act::sineInOut(act::moveTo(0.3, frame::at(across, 0.5)));
}

}  // namespace

RunSummary Game::extraSave() {
    const ExtraRun run = bridgeData->extraRun();
    ExtraRecords records = extraRecords();
    // Compared before the run is added, or it would be measured against itself. Equalling the best
    // is no new record.
    const bool mostWaves = run.waves > records.bestWaves();
    const bool highestScore = run.score > records.bestScore();
    records.add(run, standing_.rankNo, currentTime());

    if (const auto reward =
            newExtraReward(bridgeData->extraKind(), records.totalWaves(), bridgeData->unlocks())) {
        // Any size other than 6 sets ex700.
        preferences().setFlag(reward->size == 6 ? Preferences::Flag::ex600 : Preferences::Flag::ex700);
        storyUnlock = reward->story;
    }
    return {run,       standing_.rankNo, records.bestScore(), records.localRank(run.score),
            mostWaves, highestScore};
}

void Game::extraFinish(bool fromResult) {
    finished = true;
    // `resultPanel` exists only after extraResult(), so the callers that come without a wave's
    // result pass false.
    if (fromResult) resultPanel->run(slideTo(-0.5));

    const NodePtr panel = add(container(frame::size), {.at = frame::at(1.5, 0.5), .z = 11});
    // extraSave() must run before the buttons are added, as it sets the `storyUnlock` that decides
    // which of them show and where home leads.
    panel->add(runCard(extraSave()));
    addJumpingWord(*panel, word::finish, 0.72);
    addRunOverButtons(*panel);
    panel->run(slideTo(0.5));
}

void Game::onTransitionFinished() {
    if (runOutOfPatterns_) return endRunOutOfPatterns();
    PuzzleLayer::onTransitionFinished();
}

void Game::endRunOutOfPatterns() {
    addResultBackdrop();
    upRanking();
    extraFinish(false);
}

void Game::addRunOverButtons(Node& panel) {
    const auto retry = [this] {
        stopPlayVoice(voice::goodWork);
        stopMusic();
        // The next scene reads its run from `bridgeData`, so an empty run here is what makes it
        // start afresh.
        bridgeData->setExtraRun({});
        flow::toPlay(boardFade);
    };
    const auto home = [this] {
        add(touchShield(), {.z = 50});
        stopPlayVoice(voice::goodWork);
        // Leaves half a second before the voice ends: a length of 2.3 waits 1.8 seconds, and one
        // of 0.3 doesn't wait at all.
        after(std::max(voiceLength - 0.5, 0.0), [this] {
            stopMusic();
            storyUnlock ? flow::toStory(*storyUnlock, true, 1.5) : flow::toHub(boardFade);
        });
    };
    const auto ranking = [this] {
        const ExtraKind kind = bridgeData->extraKind();
        add(Ranking::create(kind.size, kind.difficult, kind.special, false), {.at = Vec2{}, .z = 50});
    };

    const auto buttons = panel.add(menu(), {.z = 11});
    // An epilogue that has just been earned is told on the way home, so that is the only way on. A new run
    // needs a pattern to play.
    const bool canRetry = !storyUnlock && StageTable::ofExtra(files(), bridgeData->extraSize)
                                              .nextPlayableExtra(ExtraRun{}.stage, bridgeData->extraSize);
    addResultButton(*buttons, "res/extra/retry.png", frame::at(0.33, 0.28), 0.5F, retry, SeCue::ORGEL1)
        ->setVisible(canRetry);
    addResultButton(*buttons, "res/extra/home.png", frame::at(0.67, 0.28), 0.5F, home);
    addResultButton(*buttons, "res/extra/rank2.png", frame::at(0.67, 0.2), 0.34F, ranking, SeCue::ORGEL1);
}

void Game::extraRest(int pattern) {
    stopMusic();
    // Moves on before saving, so that the stored run stands at the next wave and not at the one
    // just finished.
    advanceWave(pattern);
    SuspendedRun(files(), bridgeData->saveDir, bridgeData->extraKind())
        .save(bridgeData->extraRun(), standing_.rankNo, currentTime());
    flow::toHub(boardFade);
}

}  // namespace orlena
