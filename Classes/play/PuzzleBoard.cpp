/*
 * Carries out moves on the board and works out their effects on targets, counter, sound and
 * comments. A move passes from playMove through checkSelect, which updates each target with
 * checkData, to countMagics. Two flags guard the play: boardReady is down while a move settles,
 * and `finished` marks a board that is over. Wiping the whole board takes its own path through
 * allTouchZero, which ends in clearCheck; playMove does not call that itself.
 */
#include "play/PuzzleLayer.h"

#include "data/StageTable.h"
#include "platform/base/Log.h"
#include "play/MagicCounter.h"
#include "play/NumberPad.h"
#include "play/TimerPlate.h"

namespace orlena {
namespace {

constexpr int nothingChanged = 55;

int lineFor(Reaction reaction) {
    switch (reaction) {
        case Reaction::closer: return Kavel::getRand(52, 53);
        case Reaction::met: return 56;
        case Reaction::reopened: return 57;
        // The line for `farther` is the one after the switch.
        case Reaction::farther: break;
    }
    return voice::ohNo;
}

SeCue soundOf(Move move) {
    switch (move) {
        case Move::place: return SeCue::HIT1;
        case Move::remove: return SeCue::WAND2;
        case Move::toggleMark: return SeCue::ERASE2;
        default: return SeCue::WAND1;
    }
}

}  // namespace

void PuzzleLayer::addBoard(const std::optional<Board>& board) {
    if (board) {
        // The tallest boards stand lower, clear of the plates above them.
        const bool tall = board->extent().rows >= gridSize - 1;
        boardArea =
            add(BoardView::create(*board, bridgeData->map), {.at = frame::centre - Vec2{0, tall ? 30 : 0}});
    }
    // Testing the view instead of `board` also covers a view that could not be made. With
    // `finished` set, clearCheck cannot take zero met out of zero targets for a clear.
    if (!boardArea) {
        // Nothing is played, so nothing is stored, paid or charged.
        unplayable_ = finished = true;
        return;
    }
    loadedTargets_ = board->targets();
    answerCount = board->answerCount();
    counter_->showAnswerCount(answerCount);
}

std::optional<Board> PuzzleLayer::drawExtraBoard() {
    const StageTable patterns = StageTable::ofExtra(files(), bridgeData->extraSize);
    stageCount_ = patterns.size();
    const auto pattern = patterns.nextPlayableExtra(bridgeData->stage, bridgeData->extraSize);
    if (!pattern) return std::nullopt;
    // The pattern found may not be the one asked for, and nextPattern goes on from the stage
    // stored here.
    bridgeData->stage = *pattern;
    return patterns.playableExtra(*pattern, bridgeData->extraSize, Kavel::getRand);
}

int PuzzleLayer::nextPattern() const {
    const StageTable patterns = StageTable::ofExtra(files(), bridgeData->extraSize);
    // The search starts after the current pattern, and falls back to it when nothing playable
    // turns up.
    return patterns.nextPlayableExtra(patterns.extraAfter(bridgeData->stage), bridgeData->extraSize)
        .value_or(bridgeData->stage);
}

int PuzzleLayer::chosenNumber() const {
    return numberPad_->chosen();
}

bool PuzzleLayer::playMove(GridPos pos, Move move) {
    if (move == Move::none || !boardReady) return false;
    // A refused move still makes its sound before it is turned away, whereas no move, or one on a
    // board that is not ready, stays silent.
    criadx2le::play(soundOf(move));
    if (move == Move::refused) return false;

    // Further moves are shut out from here until countMagics raises the flag again.
    boardReady = false;
    Cell cell = boardArea->tile(pos).cell();
    const int number = applyMove(cell, move, chosenNumber());
    // The tile takes the changed cell before checkSelect, which works everything out from the
    // board as it then stands.
    boardArea->tile(pos).show(cell);
    if (move == Move::place) {
        ++moveCount;
        if (inMode(GameMode::TRAINING)) movesPlate_->setMoves(moveCount);
    }
    checkSelect(pos, number, move == Move::place ? Change::placement : Change::removal);
    return true;
}

void PuzzleLayer::checkSelect(GridPos pos, int number, Change how) {
    const Board now = board();
    bool anyChanged = false;
    // `|=` calls checkData for every target, even after one has changed; a short-circuiting test
    // would leave the rest with old numbers.
    for (const GridPos target : loadedTargets_) anyChanged |= checkData(now, target, how);
    if (!anyChanged && how == Change::placement) reactToMiss();
    countMagics(pos, number, now.magicCount());
}

bool PuzzleLayer::checkData(const Board& board, GridPos target, Change how) {
    TileData& tile = boardArea->tile(target);
    // Read before changeTargetNum overwrites it, since the reaction depends on the step from the
    // old number to the new.
    const int before = tile.getPreNum();
    tile.changeTargetNum(board.checkAroundNum(target));
    if (tile.getPreNum() == before) return false;
    // A hint updates the target as well, but draws no reaction.
    if (how != Change::hint) reactTo(reactionTo(before, tile.getPreNum()));
    return true;
}

void PuzzleLayer::countMagics(GridPos pos, int number, int count) {
    const auto settle = [this] {
        counter_->showCount(magicCount);
        boardReady = true;
    };
    // Stores the new count while comparing it with the old: 4 to 5 is a rise, but 5 to 5 is not
    // and lets a spark drop.
    const bool rose = count > std::exchange(magicCount, count);
    if (number == 0) {
        boardReady = true;
    } else if (rose) {
        // The figure changes and the board reopens only when the spark arrives, whereas a drop
        // settles at once.
        counter_->flyIn(number, boardArea->centreOf(pos), settle);
    } else {
        counter_->drop(number);
        settle();
    }
}

void PuzzleLayer::checkSelectAll() {
    boardArea->refreshTargets();
    magicCount = board().magicCount();
}

void PuzzleLayer::allTouchZero() {
    // The number pad answers at all times, but a board that is over stays as it ended.
    if (finished || !boardArea) return;
    boardReady = false;
    Board wiped = board();
    wiped.clearNumbers();
    boardArea->show(wiped);
    // The targets have to be fresh before clearCheck below, which reads their numbers off the
    // tiles.
    checkSelectAll();

    criadx2le::play(Kavel::getRand(0, 1) == 1 ? SeCue::ERASE2 : SeCue::WAND2);
    counter_->showCount(wiped.revealedCount());
    // The board stays shut until this spark has gone.
    counter_->drop(1, [this] { boardReady = true; });
    clearCheck();
}

void PuzzleLayer::clearCheck() {
    // A target is met when its number stands at 0.
    const auto isMet = [this](GridPos target) { return boardArea->tile(target).getPreNum() == 0; };
    const auto satisfied = static_cast<int>(std::ranges::count_if(loadedTargets_, isMet));
    if (satisfied != satisfiedCount)
        criadx2le::play(satisfied > satisfiedCount ? SeCue::HIT1 : SeCue::ERASE2);
    satisfiedCount = satisfied;
    // `finished` is touched only once all targets are met, and its old value lets onCleared run a
    // single time.
    if (satisfied == std::ssize(loadedTargets_) && !std::exchange(finished, true)) onCleared();
}

void PuzzleLayer::reactTo(Reaction reaction) {
    // One change in four gets a comment, and none cuts in on another.
    const int line = lineFor(reaction);
    if (Kavel::getRand(0, 3) == 0 && criadx2le::hasEnded(voicePlaybackId)) createVavuzevTalk(line);
}

void PuzzleLayer::reactToMiss() {
    // Unlike reactTo, this speaks at every miss, without a draw and without waiting for a voice to
    // end.
    createVavuzevTalk(nothingChanged);
}

}  // namespace orlena
