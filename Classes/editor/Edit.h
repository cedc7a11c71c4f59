#pragma once

#include "play/PuzzleLayer.h"

namespace orlena {

class Keypad;
class SpecialMenu;

/// What a tap on the editor's board does.
enum class EditMode { TARGET = 0, SPECIAL = 1, TEST = 2, KEYPAD = 3 };

/// The developers' stage editor: the play scene's screen, with tools that lay out a board and try it.
///
/// Only the targets that a board came with count towards a clear, and only wiping the board checks for one,
/// so a test play can go on past a solution.
class Edit : public PuzzleLayer {
public:
    static std::shared_ptr<Edit> create() { return make<Edit>(); }
    static ScenePtr scene() { return sceneOf(create()); }
    bool init();

    // EditTools.cpp
    void createTarget(GridPos pos);
    void createSpecial(GridPos pos);
    /// Gives every target the sum that it has around it now.
    void allTargetZero();
    /// Exports the board as a stage, with the placed numbers as its model answer. A board that the first
    /// move would solve is refused, and the editor says why.
    void createStageData();

    // EditResult.cpp
    void dataSave() const;
    void passSave() const;
    void extraSave() const;
    void getRankNumber(bool popup);
    using PuzzleLayer::upRanking;

private:
    // Edit.cpp
    void dataLoad();
    void createShow();
    void createStage();
    void createEndlessStage();
    void addBoardButtons();
    void addTrainingControls();
    /// The tools borrow the extra mode's buttons, and say on a tag what they do here.
    void addTool(std::string_view picture, const Placement& place, std::string tag, Callback action);
    void createMoveHome(bool withNo) override;
    void update(float seconds) override;

    // EditTools.cpp
    void addModeButtons();
    void createSpecialMenu();
    void createKeyboard();
    void xtTouchesEnded(Vec2 point) override;
    void useTool(GridPos pos);

    // EditResult.cpp
    void onCleared() override { result(); }
    void result();
    void nextBoard();

    EditMode editMode = EditMode::TARGET;
    std::shared_ptr<SpecialMenu> specialMenu;
    std::shared_ptr<Keypad> keypad;
};

}  // namespace orlena
