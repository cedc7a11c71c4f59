/*
 * Sets up a play scene from what `bridgeData` selects and turns touches on the board into moves.
 * init() first selects a tutorial's board, then starts the music and builds the show, since both
 * read that selection. Touches go through touchCell(), which plays the move, charges it in an
 * extra run and checks for a clear. onCleared() then picks the ending by tutorial and mode.
 */
#include "play/Game.h"

#include "data/StageTable.h"
#include "platform/base/Log.h"
#include "play/TimerPlate.h"

namespace orlena {
namespace {

namespace dialog {
constexpr int leaveStage = 2;
constexpr int leaveUnrecorded = 11;
}  // namespace dialog

namespace witch {
constexpr int leavingAlready = 99;
constexpr int comeBack = 100;
constexpr int carryOn = 101;
}  // namespace witch

BgmCue musicFor(const BridgeData& shared) {
    // Outside story stages the size of the extra board decides: 5 gives PUZZLE_LATE, 6 and above
    // EXTRA_LARGE, anything smaller PUZZLE.
    if (shared.gameMode == GameMode::NORMAL) {
        return shared.world == 5 || shared.world == 6 ? BgmCue::PUZZLE_LATE : BgmCue::PUZZLE;
    }
    if (shared.extraSize >= 6) return BgmCue::EXTRA_LARGE;
    return shared.extraSize == 5 ? BgmCue::PUZZLE_LATE : BgmCue::PUZZLE;
}

}  // namespace

bool Game::init(bool isTutorial, int number, bool startedByStory) {
    tutorial = isTutorial;
    tutorialNo = number;
    fromStory = startedByStory;
    if (const auto selection = tutorialSelection(tutorialNo); tutorial && selection)
        bridgeData->select(*selection);
    dataLoad();
    createShow();
    // A run that has no board to play asks for no rank, unless it ends here and posts its score.
    if (inMode(GameMode::EXTRA) && (!unplayable() || runOutOfPatterns_)) getRankNumber();
    // Only extra and training runs have something to count in update().
    setUpdating(!inMode(GameMode::NORMAL));
    return true;
}

void Game::dataLoad() {
    openPuzzle();
    startMusic(musicFor(*bridgeData));
}

void Game::createShow() {
    // A tutorial sees to its whole show itself and skips the talk corner and startPlay() below.
    if (tutorial) return createTutorialShow();
    switch (bridgeData->gameMode) {
        case GameMode::NORMAL: createStageShow(); break;
        case GameMode::EXTRA: createExtraShow(); break;
        case GameMode::TRAINING: createTrainingShow(); break;
    }
    addTalkCorner();
    startPlay("res/game/game.png");
}

void Game::createStage() {
    const StageTable table =
        tutorial ? StageTable::ofTutorials(files()) : StageTable::ofChapter(files(), bridgeData->world);
    stageCount_ = table.size();
    const auto board =
        tutorial ? table.playable(tutorialNo) : table.playable(bridgeData->stage, bridgeData->lv);
    // A board that can't be played is only reported here; addBoard() still gets the empty result.
    if (!board) {
        const StageSelection wanted = bridgeData->selection();
        reportMissing("board", tutorial ? fmt::format("tutorial {} lv {}", tutorialNo, wanted.lv)
                                        : fmt::format("chapter {} stage {} lv {}", wanted.world, wanted.stage,
                                                      wanted.lv));
    }
    addBoard(board);
}

void Game::addHomeButton() {
    addHudButton(
        "res/game/home.png", {.at = Vec2{200, belowHeader}, .anchor = Anchor::top, .scale = 0.8}, [this] {
            askWitch(dialog::leaveStage, witch::leavingAlready, witch::comeBack, [this] { goHome(); });
        });
}

void Game::askWitch(int dialog, int question, int consent, Callback onYes) {
    stopPlayVoice(question);
    const auto agree = [this, consent, onYes = std::move(onYes)](Modal& self) {
        self.accept();
        stopPlayVoice(consent);
        cutIn(Cast::orlena, onYes);
    };
    popIn(Modal::create("game", dialog), dialogZ)->setYes(agree, witch::carryOn, witch::carryOn);
}

void Game::createMoveHome(bool withNo) {
    askToGoHome("game", dialog::leaveUnrecorded, withNo);
}

void Game::xtTouchesBegan(Vec2 point) {
    // Forgetting the last cell lets a new tap act on the same cell again.
    lastCell_.reset();
    if (!boardArea) return;
    if (const auto pos = boardArea->cellAt(point)) touchCell(*pos, tapMove);
}

void Game::xtTouchesMoved(Vec2 point) {
    if (!boardArea) return;
    if (const auto pos = boardArea->cellAt(point); pos && pos != lastCell_) touchCell(*pos, dragMove);
}

// Shared by taps and drags, which differ only in the rule `moveOn` that picks the move from the
// cell and the chosen number.
void Game::touchCell(GridPos pos, Move (*moveOn)(const Cell&, int)) {
    const Move move = moveOn(boardArea->tile(pos).cell(), chosenNumber());
    if (!active() || !boardReady || move == Move::none) return;
    // Set before the move is played, so a move that playMove() turns down isn't tried again while
    // the finger rests there. A cell with no move isn't remembered: going from A over such a cell
    // and back to A does nothing, as A is still the last one.
    lastCell_ = pos;
    if (!playMove(pos, move)) return;

    // Only placing a number costs a move. With one left, the plate shows 0, and the wave is lost
    // unless clearCheck() leaves `finished` set.
    const bool spendsMove = move == Move::place && inMode(GameMode::EXTRA);
    if (spendsMove) movesPlate_->setMoves(--movesLimit);
    // In this order, a last move that solves the board is a clear.
    clearCheck();
    if (spendsMove && movesLimit <= 0 && !finished) extraResult(WaveEnd::failed);
}

void Game::onCleared() {
    // Asked first, because a tutorial has a game mode too. Training shares result() with the story
    // stages.
    if (tutorial) {
        tutorialResult();
    } else if (inMode(GameMode::EXTRA)) {
        extraResult(WaveEnd::cleared);
    } else {
        result();
    }
}

}  // namespace orlena
