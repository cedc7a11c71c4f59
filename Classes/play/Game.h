#pragma once

#include "play/PuzzleLayer.h"

namespace orlena {

class NarrationBox;
class RankPlate;
class RunHeader;

/// The play scene: one story stage, tutorial, extra wave or training board, as `BridgeData` selects it.
/// A retry, the next stage and the next wave are each a new scene.
class Game : public PuzzleLayer {
public:
    static ScenePtr gameScene() { return tutorialScene(false, 0, false); }
    static ScenePtr tutorialScene(bool tutorial, int tutorialNo, bool fromStory) {
        return sceneOf(create(tutorial, tutorialNo, fromStory));
    }
    static std::shared_ptr<Game> create(bool tutorial, int tutorialNo, bool fromStory) {
        return make<Game>(tutorial, tutorialNo, fromStory);
    }
    bool init(bool tutorial, int tutorialNo, bool fromStory);

protected:
    void xtTouchesBegan(Vec2 point) override;
    void xtTouchesMoved(Vec2 point) override;
    void xtTouchesEnded(Vec2 /*point*/) override { lastCell_.reset(); }
    void update(float seconds) override;

    void onCleared() override;
    void reactTo(Reaction reaction) override;
    void reactToMiss() override;
    void createMoveHome(bool withNo) override;
    void onAdReward() override;
    void onTransitionFinished() override;

private:
    // Setting up, and touches on the board: Game.cpp
    void dataLoad();
    void createShow();
    void createStage();
    void createEndlessStage() { addBoard(drawExtraBoard()); }
    void touchCell(GridPos pos, Move (*moveOn)(const Cell&, int));
    void addHomeButton();
    /// The witch asks to be sure, and makes her entrance before `onYes`.
    void askWitch(int dialog, int question, int consent, Callback onYes);

    // Story stages: GameStage.cpp
    void createStageShow();
    void result();
    /// Returns how many of the chapter's stages are finished now.
    int dataSave();
    void stagePass();
    void passSave();
    bool stageNextCheck(int count) const;
    void stageNext(bool complete);
    /// Whether the chapter's table has the stage, at this level, and it is not solved before the first move.
    bool stagePlayable(int stage) const;
    void advanceStage();
    /// Leaves for what follows in the story. Only another board keeps the music.
    void follow(const Handover& handover);

    // Hints and skips: GameHelp.cpp
    void addHelpButtons();
    void offerHint();
    void offerSkip();
    void watchVideoFor(AdKind reward);
    void answerShow();

    // Tutorials: GameTutorial.cpp
    void createTutorialShow();
    void createExplanation();
    void createRozododTalk();
    void tutorialResult();
    void tutorialEnd();

    // Extra waves and training: GameExtraWave.cpp
    enum class WaveEnd { failed = 0, givenUp = 1, cleared = 2 };

    void createExtraShow();
    void createTrainingShow();
    void getRankNumber();
    void extraResult(WaveEnd kind);
    void scoreWave();
    void loseWave(WaveEnd kind);
    void addWaveButtons();
    /// On to the next wave, which plays `pattern`.
    void advanceWave(int pattern) { bridgeData->setExtraRun(bridgeData->extraRun().onTo(pattern)); }

    // The end of an extra run: GameExtraRun.cpp
    void extraFinish(bool fromResult);
    RunSummary extraSave();
    void addRunOverButtons(Node& panel);
    /// Rests the run before the wave that plays `pattern`.
    void extraRest(int pattern);
    /// Ends a run that has no pattern left to go on with, as finishing it at a wave's result would.
    void endRunOutOfPatterns();

    bool tutorial = false;
    int tutorialNo = 0;
    /// The story led to this tutorial; otherwise it is a replay.
    bool fromStory = false;
    std::shared_ptr<NarrationBox> tutorialTalkBox;

    /// The cell that the finger acted on last, which it must leave before it paints.
    std::optional<GridPos> lastCell_;

    std::shared_ptr<RankPlate> rankPlate_;
    std::shared_ptr<RunHeader> runHeader_;
    std::shared_ptr<Label> stopwatchLabel;
    NodePtr resultPanel;
    /// The epilogue that this run has earned.
    std::optional<int> storyUnlock;
    /// The run has played, but no pattern is left to go on with, so it ends as soon as the scene is in view.
    bool runOutOfPatterns_ = false;
};

}  // namespace orlena
