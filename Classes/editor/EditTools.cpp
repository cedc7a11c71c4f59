// What the four modes do to the board.

#include "data/StageTable.h"
#include "editor/Edit.h"
#include "editor/ToolPanel.h"

namespace orlena {
namespace {

constexpr int panelZ = 10;
/// The topmost tool would otherwise hide the labels of the board's last row.
constexpr Vec2 clearOfBoard{0, 24};
/// What the keypad tool gives a target when nothing usable has been typed.
constexpr int untypedTarget = 7;

namespace dialog {
/// A board that is solved before the first move, without a seal or with every seal met, is no stage.
constexpr int clearsAtOnce = 3;
}  // namespace dialog

}  // namespace

void Edit::addModeButtons() {
    const auto addMode = [this](std::string_view picture, double up, std::string tag, EditMode mode) {
        addTool(picture, {.at = frame::at(0.5, up) - clearOfBoard, .scale = 0.5}, std::move(tag),
                [this, mode] {
                    editMode = mode;
                    if (mode == EditMode::SPECIAL) specialMenu->open();
                    if (mode == EditMode::KEYPAD) keypad->open();
                });
    };
    addMode("res/extra/rest.png", 0.2, "封印", EditMode::TARGET);
    addMode("res/extra/home.png", 0.15, "試しに置く", EditMode::TEST);
    addMode("res/extra/home.png", 0.1, "特殊マス", EditMode::SPECIAL);
    addMode("res/extra/home.png", 0.05, "封印の数", EditMode::KEYPAD);
}

void Edit::createSpecialMenu() {
    specialMenu = add(std::make_shared<SpecialMenu>(), {.z = panelZ});
}

void Edit::createKeyboard() {
    keypad = add(std::make_shared<Keypad>(), {.z = panelZ});
}

void Edit::xtTouchesEnded(Vec2 point) {
    if (!active() || !boardArea) return;
    if (const auto pos = boardArea->cellAt(point)) useTool(*pos);
    checkSelectAll();
}

void Edit::useTool(GridPos pos) {
    TileData& tile = boardArea->tile(pos);
    const Cell cell = tile.cell();
    if (cell.kind != CellKind::FIELD || cell.fixed) return;

    switch (editMode) {
        case EditMode::TARGET:
            criadx2le::play(cell.isTarget() ? SeCue::ERASE2 : SeCue::WAND2);
            cell.isTarget() ? tile.delTargetData() : createTarget(pos);
            break;
        case EditMode::SPECIAL:
            criadx2le::play(cell.special ? SeCue::ERASE2 : SeCue::WAND2);
            cell.special ? tile.delSpecialData() : createSpecial(pos);
            break;
        case EditMode::TEST: playMove(pos, tapMove(cell, chosenNumber())); break;
        case EditMode::KEYPAD:
            if (!cell.isTarget()) break;
            criadx2le::play(SeCue::ERASE2);
            tile.changeTargetData(keypad->number().value_or(untypedTarget));
            break;
    }
}

void Edit::createTarget(GridPos pos) {
    boardArea->tile(pos).setTargetData(1);
    boardArea->tile(pos).showTargetNum();
}

void Edit::createSpecial(GridPos pos) {
    boardArea->tile(pos).setSpecialData(specialMenu->kind(), 1);
}

void Edit::allTargetZero() {
    if (!boardArea) return;
    const Board now = board();
    for (const GridPos target : now.targets())
        boardArea->tile(target).changeTargetDataAll(now.checkAroundNum(target));
}

void Edit::createStageData() {
    if (!boardArea) return;
    // As the stage would begin, with nothing placed.
    if (decodeBoard(encodeBoard(board())).isSolved()) {
        inputEnabled = false;
        popIn(Modal::create("edit", dialog::clearsAtOnce), dialogZ)->setOk([this](Modal&) {
            criadx2le::play(SeCue::ORGEL1);
            inputEnabled = true;
        });
        return;
    }
    exportStage(files(), board(), bridgeData->stage);
}

}  // namespace orlena
