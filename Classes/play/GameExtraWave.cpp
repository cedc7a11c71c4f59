/*
 * Plays the waves of an extra run and the training boards, which share their surroundings but not
 * their goals. An extra wave has limits, a rank plate and lives; training has a stopwatch. A wave
 * ends in extraResult(), by a clear, a failure or giving up, which scores it or takes a life and
 * then offers the ways on. Progress is kept in `bridgeData`, because the next wave is a new scene.
 */
#include "play/Game.h"

#include "data/ExtraLimitsTable.h"
#include "framework/CurrencyHeader.h"
#include "framework/SceneFlow.h"
#include "play/Letters.h"
#include "play/Pause.h"
#include "play/RankPlate.h"
#include "play/RunHeader.h"

namespace orlena {
namespace {

namespace dialog {
constexpr int finishRun = 9;
constexpr int giveUpWave = 10;
constexpr int rest = 12;
}  // namespace dialog

constexpr int toughSeal = 36;
constexpr int enoughForToday = 46;

}  // namespace

void Game::createExtraShow() {
    addExtraSurroundings();
    addSettingsButton(frame::at(0.7, 0.8));
    // A wave without limits to play by does not start, and then nothing of the run changes.
    const auto limits = loadExtraLimits(files(), bridgeData->extraKind());
    // Without limits no board is drawn at all, so missing limits never count as having run out of
    // patterns. Neither does a missing board before the first wave has been played.
    const auto board = limits ? drawExtraBoard() : std::nullopt;
    addBoard(board);
    runOutOfPatterns_ = limits && !board && bridgeData->extraRun().hasPlayed();
    // Such a run stands before a wave that it will never play, and that is not recorded.
    if (runOutOfPatterns_) --bridgeData->waves;
    addWavePlates(limits.value_or(ExtraLimits{}));
    // update() also takes this plate as the sign of an extra run, so training must leave it unset.
    rankPlate_ =
        add(RankPlate::create(), {.at = frame::at(0, 0.924), .anchor = Anchor::left, .scale = 0.5, .z = 3});
    runHeader_ =
        header_->add(RunHeader::create(header_->size(), extraRecords().bestScore(), bridgeData->life));

    addHudButton("res/extra/finish.png", {.at = Vec2{227, belowHeader}, .anchor = Anchor::top, .scale = 0.7},
                 [this] { askWhileHalted("game", dialog::finishRun, [this] { extraFinish(false); }); });
    addHudButton("res/extra/reset.png", edgeTab(0.91, 0), [this] {
        askWhileHalted("game", dialog::giveUpWave, [this] { extraResult(WaveEnd::givenUp); });
    });
    addHudButton("res/extra/pause.png", edgeTab(0.91, 1), [this] {
        // Input stays off until Pause calls back.
        inputEnabled = false;
        add(Pause::create([this] { inputEnabled = true; }), {.at = Vec2{}, .z = 50});
    });
}

void Game::createTrainingShow() {
    addExtraSurroundings();
    addSettingsButton(frame::at(0.71, 0.76));
    createEndlessStage();
    addMovesPlate(moveCount);
    stopwatchLabel = header_->add(label("", style::plain(font::game, 36)),
                                  {.at = header_->fraction(0.16, -1), .z = 10, .visible = false});

    addHomeButton();
    // Retry leaves the run as it is; the next button below moves it on to another pattern first.
    addResultButton(*hudMenu_, "res/game/retry.png", frame::at(0.87, 0.83), 0.5F, [this] {
        stopPlayVoice(voice::onceMore);
        flow::toPlay(boardFade);
    });
    addHudButton("res/game/next.png", {.at = frame::at(0.87, 0.91), .scale = 0.27}, [this] {
        advanceWave(nextPattern());
        flow::toPlay(boardFade);
    });
}

void Game::update(float seconds) {
    if (!active()) return;
    if (rankPlate_) {
        rankPlate_->rankUpdate(standing_.rankNo);
        // The clock running out loses the wave just as the last move does.
        if (runClock(seconds)) extraResult(WaveEnd::failed);
    } else if (stopwatchLabel) {
        elapsed += seconds;
        stopwatchLabel->setText(fmt::format("{:.1f}", elapsed));
    }
}

void Game::getRankNumber() {
    askRank([this](const Reply& reply) {
        // A reply without both numbers leaves the old standing as it was. The plate picks up a new
        // one at the next update().
        if (reply.object() == nullptr) return;
        const auto rank = int64In(*reply.object(), "rank");
        const auto next = int64In(*reply.object(), "next");
        if (rank && next) standing_ = {*rank, *next};
    });
}

void Game::extraResult(WaveEnd kind) {
    finished = true;
    getRankNumber();
    addResultBackdrop();
    // The panel must exist before the result is added to it. The buttons come last, since
    // loseWave() may take the last life, which changes what they offer.
    resultPanel = add(container(frame::size), {.at = frame::centre, .z = 11});
    kind == WaveEnd::cleared ? scoreWave() : loseWave(kind);
    addWaveButtons();
}

void Game::scoreWave() {
    const WaveClear wave{bridgeData->waves, movesLimit, timeLimit, elapsed, magicCount, answerCount};
    // The points go in first, so that the card shows the new total.
    bridgeData->score += wave.points();
    addJumpingWord(*resultPanel, word::clear, 0.72);
    announceGrade();
    resultPanel->add(waveCard(wave, bridgeData->score, standing_));
}

void Game::loseWave(WaveEnd kind) {
    const bool givenUp = kind == WaveEnd::givenUp;
    // The life is taken before the voice is chosen. From 2 lives to 1, giving up and failing sound
    // different; from 1 to 0, both get `ohNo`.
    runHeader_->dropLife(--bridgeData->life, *this);
    addFallingWord(*resultPanel, givenUp ? word::reset : word::failed, 0.5);
    createVavuzevTalk(bridgeData->life <= 0 ? voice::ohNo : givenUp ? voice::neverMind : toughSeal);
}

void Game::addWaveButtons() {
    constexpr double row = 0.27;
    // A plain pointer, because the button's callback keeps it: a shared one would have the menu
    // held by its own button.
    Menu* buttons = resultPanel->add(menu(), {.z = 11}).get();
    const bool runOver = bridgeData->life <= 0;

    // With no life left this is the only button, centred and at full size. Otherwise it makes room
    // for two more.
    addResultButton(*buttons, "res/extra/finish2.png", frame::at(runOver ? 0.5 : 0.15, row),
                    runOver ? 1 : 0.5F, [this, buttons] {
                        // They stay within reach while they slide away.
                        buttons->setEnabled(false);
                        stopPlayVoice(enoughForToday);
                        upRanking();
                        extraFinish(true);
                    });
    if (runOver) return;

    addResultButton(*buttons, "res/game/next.png", frame::at(0.5, row), 0.5F, [this] {
        sayOnward();
        advanceWave(nextPattern());
        flow::toPlay(boardFade);
    });
    const auto askToRest = [this] {
        const auto rest = [this](Modal& self) {
            self.accept(SeCue::RESET);
            // extraRest() moves the run on by itself, so advanceWave() must not be called here as
            // well, or a wave would be skipped.
            extraRest(nextPattern());
        };
        stopPlayVoice(voice::goodWork);
        popIn(Modal::create("game", dialog::rest), 13)->setYes(rest, voice::neverMind, voice::neverMind);
    };
    addResultButton(*buttons, "res/extra/rest.png", frame::at(0.85, row), 0.5F, askToRest, SeCue::ORGEL1);
}

}  // namespace orlena
