#pragma once

#include "data/ChapterProgress.h"
#include "data/StageTable.h"
#include "framework/Overlay.h"

namespace orlena {

/// The stages of the chapter that is being played, to go to another without passing through the hub. A tap
/// shows a stage's board and a second tap starts it; until then the selection is the list's own affair.
class StageList : public Overlay {
public:
    static std::shared_ptr<StageList> create() { return make<StageList>(); }
    static ScenePtr scene() { return sceneOf(create()); }
    bool init();

    void modalDelete() { close(0.3); }

private:
    void createNormalData();
    void createTrainingData();
    void addBackButton();
    void addGrid();
    std::optional<StageRecord> recordOf(int stage) const;

    /// The list's chapter, level and look, with that stage.
    StageSelection selectionOf(int stage) const;
    /// A stage that cannot be played is shown so, and no tap starts it.
    void choose(int stage);
    /// Shows the board of `pendingStage`.
    void createStage();

    StageTable stages_;
    /// Training keeps none.
    std::optional<ChapterProgress> progress_;
    NodePtr preview;
    /// The stage that the next tap on it starts, if it can be played.
    int pendingStage = 0;
    bool pendingPlayable = false;
};

}  // namespace orlena
