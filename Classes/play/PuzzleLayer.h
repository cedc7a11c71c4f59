#pragma once

#include "data/ChapterProgress.h"
#include "data/ExtraRecords.h"
#include "framework/Modal.h"
#include "framework/RewardedLayer.h"
#include "play/BoardView.h"
#include "play/CutIn.h"
#include "play/ScoreCard.h"
#include "rules/Move.h"
#include "rules/Reaction.h"

namespace orlena {

class CurrencyHeader;
class MagicCounter;
class MovesPlate;
class NumberPad;
class TalkCorner;
class TimerPlate;

namespace voice {
inline constexpr int goodWork = 45;
inline constexpr int whichStage = 47;
inline constexpr int onceMore = 48;
inline constexpr int ohNo = 54;
}  // namespace voice

/// What the play scene and the stage editor have in common: a board with its rules, the HUD around it, the
/// wave clock and the clear result. Each of them picks the pieces it shows and says what a clear leads to.
class PuzzleLayer : public RewardedLayer {
public:
    const BoardView& boardView() const { return *boardArea; }
    /// Whether the board and the HUD's buttons answer.
    bool active() const { return inputEnabled && !finished; }

protected:
    using Callback = std::function<void()>;

    static constexpr int hudZ = 2;
    static constexpr int dialogZ = 10;
    /// The fades into another board and back to the hub, in seconds.
    static constexpr double boardFade = 1.2;
    static constexpr double hubFade = 1.5;
    /// The top edge of the buttons that hang from the header.
    static constexpr float belowHeader = frame::height - 62;

    /// The place of a tab at the right edge, `row` tabs below the fraction `up` of the frame's height.
    static constexpr float tabScale = 0.6F;
    static Placement edgeTab(double up, int row) {
        return {.at = frame::at(1, up) - Vec2{0, 80 * row}, .anchor = Anchor::right, .scale = tabScale};
    }

    bool inMode(GameMode mode) const { return bridgeData->gameMode == mode; }

    // The scene and its HUD: PuzzleHud.cpp

    /// Call first in `init`: listens to touches and ads, and reads the progress number.
    void openPuzzle();
    /// Music that still plays from the last board plays on instead.
    void startMusic(BgmCue cue);
    void stopMusic() const;

    /// The background, the header with `title` on it, the number pad and the magic counter.
    void addSurroundings(std::string title);
    /// The same with the board size for a title, and with room for the extra mode's plates.
    void addExtraSurroundings();
    TalkCorner& addTalkCorner();
    /// zedoz, standing on an invisible button.
    void addGuide(Vec2 feet, std::string_view hiddenBeard, Callback onTap);
    /// The guide as the way to the settings or, during an extra run, out of it.
    void addSettingsButton(Vec2 feet);
    /// Input is enabled when the banner has passed, if there is a board to play.
    void startPlay(
        std::string_view heading, Callback onStarted = [] {});
    /// Where there is no board to play, goes back to the hub as soon as the scene may change.
    void onTransitionFinished() override;

    /// A button that bounces, sounds and acts only while play is active. `place` must give its scale.
    std::shared_ptr<Button> addHudButton(std::string_view picture, const Placement& place, Callback action,
                                         std::string_view pressedPicture = "");
    /// Halts play, and with it the clock, until the answer is No.
    void askWhileHalted(std::string_view category, int no, Callback onYes);
    /// Asks whether to go back to the hub. With `withNo`, play is halted meanwhile.
    virtual void createMoveHome(bool withNo) = 0;
    void askToGoHome(std::string_view category, int no, bool halting);
    void goHome();

    void cutIn(Cast who, Callback then);
    /// rezu says a line of the talk table.
    void createVavuzevTalk(int voice);
    /// Stores the currencies and shows them.
    void changeItem();

    // The board and its rules: PuzzleBoard.cpp

    /// What changed a cell.
    enum class Change { removal, placement, hint };

    /// Without a board, or when its tiles cannot be made, the scene is over before it starts: it shows no
    /// banner, takes no input and goes back to the hub as soon as it is in view.
    void addBoard(const std::optional<Board>& board);
    /// A fresh puzzle from the extra pattern that `BridgeData` selects, or from the next one that can be
    /// played, which it then selects. None when no pattern can be played. Those that cannot are reported.
    std::optional<Board> drawExtraBoard();
    /// The pattern that comes after the one selected, passing over those that cannot be played. The way
    /// round leads back to the one selected, which is being played, so there is always one.
    int nextPattern() const;
    /// There was no board to play, and the scene is on its way back.
    bool unplayable() const { return unplayable_; }
    Board board() const { return boardArea->board(); }
    int chosenNumber() const;

    /// Carries out a touch on a cell, unless the last change is still under way. Returns whether the cell
    /// changed.
    bool playMove(GridPos pos, Move move);
    /// Follows up a change to a cell: the targets, the character and the magic counter. `number` is the one
    /// placed or removed, 0 for a cross.
    void checkSelect(GridPos pos, int number, Change how);
    /// Recomputes every target and the magic count, without any reaction.
    void checkSelectAll();
    /// Takes off every number that the player has placed.
    void allTouchZero();
    /// Finishes the board, once, when all the targets that it came with are met.
    void clearCheck();

    virtual void onCleared() = 0;
    virtual void reactTo(Reaction reaction);
    /// To a placement that changed no target.
    virtual void reactToMiss();

    // The extra mode: PuzzleWave.cpp

    /// Shows the wave's limits on the timer and the moves plate.
    void addWavePlates(const ExtraLimits& limits);
    void addMovesPlate(int moves);
    /// Returns whether the time is up.
    bool runClock(float seconds);
    /// Asks the server where the run's score stands.
    void askRank(ReplyHandler onReply);
    void upRanking();
    ExtraRecords extraRecords() const;

    // The clear result and the rewards: PuzzleResult.cpp

    struct ResultButtons {
        std::shared_ptr<Button> next;
        std::shared_ptr<Button> home;
        std::shared_ptr<Button> list;
        std::shared_ptr<Button> retry;

        /// Keeps them away, then fades them in.
        void holdBack(double seconds) const;
    };

    ClearGrade grade() const { return gradeOf(magicCount, answerCount); }
    /// How long rezu takes over her comment on the grade.
    double commentSeconds() const;
    /// The fanfare and the comment that suit the grade.
    void announceGrade();
    NodePtr addResultBackdrop();
    ResultButtons showClearResult(Callback onNext, Callback onRetry);
    /// A button of a result, which bounces before it acts.
    static std::shared_ptr<Button> addResultButton(Node& parent, std::string_view picture, Vec2 point,
                                                   float scale, Callback action,
                                                   std::optional<SeCue> cue = {});
    void sayOnward();
    ChapterProgress chapterProgress() const;

    /// What a rewarded video is watched for.
    enum class AdKind { none, hint, skip };

    void onVideoWatched() override { adComp(); }
    /// Pays the coins that come with a video's reward, and then hands over the reward itself.
    void adComp();
    virtual void onAdReward() {}

    /// The progress number as it was when the scene was built.
    int progress = 0;
    bool inputEnabled = false;
    /// The board is over, and stays so.
    bool finished = false;
    /// No change of the board is under way.
    bool boardReady = true;
    AdKind adKind = AdKind::none;

    std::shared_ptr<BoardView> boardArea;
    /// How many boards the table has that this one came from.
    int stageCount_ = 0;
    int answerCount = 0;
    int magicCount = 0;
    int moveCount = 0;

    float timeLimit = 0;
    float elapsed = 0;
    int movesLimit = 0;
    Standing standing_;

    std::shared_ptr<CurrencyHeader> header_;
    std::shared_ptr<Menu> hudMenu_;
    std::shared_ptr<MovesPlate> movesPlate_;

private:
    void addSurroundings(std::shared_ptr<Label> title, Vec2 titlePlace, bool compact);
    void openSettings();
    /// Recomputes one target, and returns whether its remainder changed.
    bool checkData(const Board& board, GridPos target, Change how);
    void countMagics(GridPos pos, int number, int count);

    /// The targets that the board came with, as against those that the editor has laid since.
    std::vector<GridPos> loadedTargets_;
    /// The board that was asked for could not be had.
    bool unplayable_ = false;
    int satisfiedCount = 0;
    int timerStage = 0;

    std::shared_ptr<NumberPad> numberPad_;
    std::shared_ptr<MagicCounter> counter_;
    std::shared_ptr<TalkCorner> talkCorner_;
    std::shared_ptr<Figure> guideCharacter;
    std::shared_ptr<TimerPlate> timerPlate_;
};

}  // namespace orlena
