/*
 * Builds the editor's screen and runs its clock. init() selects the workbench stage, opens the
 * puzzle, lays out the buttons and the board, then adds the two tool panels. The game mode decides
 * the rest: normal starts from a blank board, training from a drawn one with a button for the
 * next, and extra asks for a rank and runs against the clock. What a tap on the board does is
 * decided in EditTools.cpp, and what follows a clear in EditResult.cpp.
 */
#include "editor/Edit.h"

#include "data/ExtraLimitsTable.h"
#include "framework/CurrencyHeader.h"
#include "framework/SceneFlow.h"
#include "framework/Widgets.h"
#include "play/TalkCorner.h"
#include "rules/Encoding.h"

namespace orlena {
namespace {

// This level is the editor's own. After a clear in normal mode, result() puts the chapter's level
// back for the stage list.
constexpr StageSelection workbench{.world = 1, .stage = 1, .lv = 7, .map = 1};
constexpr const char* blankBoard = "aaaaaa9aaaaaa9aaaaaa9aaaaaa9aaaaaa9aaaaaa99999999";

/// In training the next board's button takes the corner under the header, and the two tabs stack between
/// it and the timer, as small as they must be to fit there. The button itself stays clear of the guide.
constexpr Placement nextBoardButton{.at = frame::at(0.85, 0.91), .scale = 0.24F};
constexpr float trainingTabScale = 0.42F;
constexpr float trainingTabStep = 52;

namespace dialog {
// These share the "edit" group with `clearsAtOnce` in EditTools.cpp, which is 3, so a new dialog
// needs another number.
constexpr int finish = 1;
constexpr int leave = 2;
}  // namespace dialog

}  // namespace

bool Edit::init() {
    bridgeData->select(workbench);
    dataLoad();
    createShow();
    // The mode buttons made in createShow() open these two panels. They read the pointers only
    // when tapped, so the panels may come later, but must exist before the first tap.
    createSpecialMenu();
    createKeyboard();
    setUpdating(inMode(GameMode::EXTRA));
    return true;
}

void Edit::dataLoad() {
    openPuzzle();
    startMusic(BgmCue::PUZZLE);
    // With false, the reply only updates `standing_` and no rank plate appears.
    if (inMode(GameMode::EXTRA)) getRankNumber(false);
}

void Edit::createShow() {
    addExtraSurroundings();
    addModeButtons();
    addTalkCorner().makeFleeting(*hudMenu_);
    addSettingsButton(frame::at(0.7, 0.8));
    // Without limits for this extra kind, the plates are built from default ones.
    addWavePlates(loadExtraLimits(files(), bridgeData->extraKind()).value_or(ExtraLimits{}));
    addBoardButtons();
    // No other mode gets a board in this function, so the tools test `boardArea` before they use
    // it.
    if (inMode(GameMode::NORMAL)) createStage();
    if (inMode(GameMode::TRAINING)) {
        createEndlessStage();
        addTrainingControls();
    }
    startPlay("res/game/game.png");
}

void Edit::createStage() {
    addBoard(decodeBoard({.stage = blankBoard}));
}

void Edit::createEndlessStage() {
    // The targets follow what is placed, not the drawn answer, so they all begin at 0.
    auto drawn = drawExtraBoard();
    if (drawn) drawn->fitTargets();
    addBoard(drawn);
}

void Edit::addTool(std::string_view picture, const Placement& place, std::string tag, Callback action) {
    const auto tool = addHudButton(picture, place, std::move(action));
    // The tag hides most of the borrowed picture: on a button of 100 by 50 it measures 86 by 36.
    const Size size{tool->width() * 0.86, tool->height() * 0.72};
    tool->add(captioned(nineSlice("logo/button99.png", size), std::move(tag), style::heavy(38, ink::brown)),
              {.at = tool->centre()});
}

void Edit::addBoardButtons() {
    const auto leave = [this] { cutIn(Cast::orlena, [this] { goHome(); }); };
    addHudButton("res/extra/finish.png",
                 {.at = Vec2{227, belowHeader}, .anchor = Anchor::bottom, .scale = 0.7},
                 [this, leave] { askWhileHalted("edit", dialog::finish, leave); });
    // In training, row 0 sits 52 below the header corner and row 1 104 below, which leaves the
    // corner itself to the next board's button.
    const auto tab = [this](int row) -> Placement {
        if (!inMode(GameMode::TRAINING)) return edgeTab(0.91, row);
        return {.at = frame::at(1, 0.91) - Vec2{0, trainingTabStep * static_cast<float>(row + 1)},
                .anchor = Anchor::right,
                .scale = trainingTabScale};
    };
    addTool("res/extra/reset.png", tab(0), "書き出す", [this] { createStageData(); });
    addTool("res/extra/pause.png", tab(1), "合わせる", [this] { allTargetZero(); });
}

void Edit::addTrainingControls() {
    addMovesPlate(moveCount);
    header_->add(
        label(fmt::format("{}-{}", bridgeData->world, bridgeData->stage), style::plain(font::game, 36)),
        {.at = header_->fraction(0.08, -0.5), .z = 10});
    addHudButton("res/game/next.png", nextBoardButton, [this] {
        // The run is moved on to its next pattern before the scene changes, since `bridgeData` is
        // what carries it across.
        bridgeData->setExtraRun(bridgeData->extraRun().onTo(nextPattern()));
        flow::toEditor(boardFade);
    });
}

void Edit::createMoveHome(bool withNo) {
    askToGoHome("edit", dialog::leave, withNo);
}

void Edit::update(float seconds) {
    // The order matters: while the editor is not active, runClock() is not called and no time is
    // counted.
    if (active() && runClock(seconds)) finished = true;
}

}  // namespace orlena
