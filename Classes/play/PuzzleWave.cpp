/*
 * Runs the extra mode's limits and its exchange with the server. `addWavePlates` takes both limits
 * from the current wave and needs the guide to be there already; `runClock` then adds up the time
 * and keeps the plate and the guide's face in step with it. The ranking calls send the wave and
 * score held in `bridgeData`.
 */
#include "play/PuzzleLayer.h"

#include "framework/Widgets.h"
#include "play/TimerPlate.h"

namespace orlena {
namespace {

/// The guide smiles, worries and panics as the time goes, each for two timer stages.
constexpr std::array guideFaces{2, 3, 7};

}  // namespace

void PuzzleLayer::addWavePlates(const ExtraLimits& limits) {
    timeLimit = static_cast<float>(limits.timeLimit(bridgeData->waves));
    movesLimit = limits.movesLimit(bridgeData->waves);
    showFace(*guideCharacter, guideFaces.front());
    timerPlate_ = add(TimerPlate::create(bridgeData->waves, bridgeData->score, timeLimit),
                      {.at = frame::at(0.5, 0.832), .scale = 0.5, .z = 3});
    addMovesPlate(movesLimit);
}

void PuzzleLayer::addMovesPlate(int moves) {
    movesPlate_ =
        add(MovesPlate::create(moves), {.at = frame::at(0.5, 0.83) - Vec2{0, 2.5}, .scale = 0.5, .z = hudZ});
}

bool PuzzleLayer::runClock(float seconds) {
    elapsed += seconds;
    timerPlate_->setElapsed(elapsed);
    // Reaching the limit exactly still counts as in time. The plate has been updated by now, so it
    // shows the final moment too.
    if (elapsed > timeLimit) return true;

    const int stage = timerStageAt(elapsed, timeLimit);
    // Stores the new stage and compares it with the old one, so the plate and the face are touched
    // only when the stage changes.
    if (std::exchange(timerStage, stage) != stage) {
        timerPlate_->setTimerStage(stage);
        // Stages 0 and 1 give face 2, stages 2 and 3 give 3, and 4 and 5 give 7; `at` throws for a
        // stage beyond these.
        showFace(*guideCharacter, guideFaces.at(stage / 2));
    }
    return false;
}

void PuzzleLayer::askRank(ReplyHandler onReply) {
    post(endpoint::getRankNumber,
         {{"serial", bridgeData->getSerial()}, {"score", std::to_string(bridgeData->score)}},
         std::move(onReply));
}

void PuzzleLayer::upRanking() {
    // The rank sent is the one in `standing_` at this moment, so a newer standing has to be stored
    // there first.
    post(endpoint::setRanking, {{"serial", bridgeData->getSerial()},
                                {"waves", std::to_string(bridgeData->waves)},
                                {"score", std::to_string(bridgeData->score)},
                                {"rank", std::to_string(standing_.rankNo)}});
}

ExtraRecords PuzzleLayer::extraRecords() const {
    return {files(), bridgeData->saveDir, bridgeData->extraKind()};
}

}  // namespace orlena
