/*
 * Shows a scrolling grid of stages with a preview of one of them above it. init loads the stage
 * table, and the saved progress outside training, before it builds the grid and the preview, which
 * both read them. After that each tap goes through choose, which either has createStage change the
 * preview or starts the stage. The selection stays in pendingStage and reaches the shared bridge
 * data only when a stage starts.
 */
#include "play/StageList.h"

#include "framework/SceneFlow.h"
#include "framework/Widgets.h"
#include "play/StageButton.h"
#include "play/StageData.h"
#include "play/StagePreview.h"
#include "rules/Encoding.h"

namespace orlena {
namespace {

constexpr Size gridWindow{640, 550};
constexpr int gridColumns = 5;
constexpr Size gridStep{128, 110};

}  // namespace

bool StageList::init() {
    // The stage being played starts out as the pending one, so a single tap on it is enough to
    // start it again.
    pendingStage = bridgeData->stage;
    addBackdrop(192);
    addBackButton();
    if (bridgeData->gameMode == GameMode::TRAINING) {
        createTrainingData();
    } else {
        createNormalData();
    }
    addGrid();
    createStage();
    return true;
}

void StageList::createNormalData() {
    stages_ = StageTable::ofChapter(files(), bridgeData->world);
    // Filling progress_ is also what marks the list as a normal one: createStage and recordOf test
    // it instead of the game mode.
    progress_.emplace(files(), bridgeData->saveDir, bridgeData->world);
    add(StageData::create(ChapterList(files()).find(bridgeData->world)),
        {.at = Vec2{320, 1059}, .scale = 0.5});
}

void StageList::createTrainingData() {
    stages_ = StageTable::ofExtra(files(), bridgeData->extraSize);
}

void StageList::addBackButton() {
    constexpr float scale = 0.5F;
    const auto leave = [this](Button& sender) {
        buttonMotion(sender, scale, SeCue::ORGEL2);
        modalDelete();
    };
    add(button("res/library/back.png", leave), {.at = Vec2{320, 40}, .scale = scale, .z = 1});
}

void StageList::addGrid() {
    const auto panel = add(container(gridWindow), {.at = Vec2{320, 630}, .anchor = Anchor::top, .z = 5});
    panel->add(sprite("res/home/bar.png"), {.at = panel->fraction(0.5, 1), .z = 1});
    panel->add(sprite("res/home/bar.png"), {.at = panel->fraction(0.5, 0), .z = 1});

    const auto view = panel->add(scrollView(gridWindow));
    // Rounds up, so that a last row that is not full still gets its height: 11 stages give (11 +
    // 4) / 5 = 3 rows, 330 high.
    const int rows = (stages_.size() + gridColumns - 1) / gridColumns;
    view->setContentHeight(gridStep.height * static_cast<float>(rows));
    Node& grid = view->content();

    // The first row is measured from the top of the content, so the content height has to be set
    // before this is read.
    const Vec2 first{gridStep.width / 2, grid.height() - 60};
    for (int i = 0; i < stages_.size(); ++i) {
        const int stage = stages_.entries()[i].no;
        const auto [row, column] = std::div(i, gridColumns);
        // Rows run downwards, hence the minus. Index 7 is row 1, column 2, which lies 256 to the
        // right of the first button and 110 below it.
        const Vec2 point = first + gridStep.fraction(column, -row);
        // A stage without a record takes the grade of a default record, and so does every stage in
        // training.
        const ClearGrade grade = recordOf(stage).value_or(StageRecord{}).grade;
        grid.add(stageButton(stage, bridgeData->map, grade, [this, stage](Button&) { choose(stage); }),
                 {.at = point});
        if (stage == bridgeData->stage) {
            grid.add(selectionRing(), {.at = point + Vec2{0, 15}, .scale = 0.85, .z = 3});
        }
    }
}

std::optional<StageRecord> StageList::recordOf(int stage) const {
    return progress_ ? progress_->find(stage) : std::nullopt;
}

void StageList::choose(int stage) {
    // Once a scene change is under way, further taps neither change the preview nor start a second
    // change.
    if (flow::changing()) return;
    // The exchange stores the new stage and yields the old one. With 4 pending, a tap on 7 yields
    // 4 and shows the board of 7; the next tap on 7 yields 7 and goes on to start it.
    if (std::exchange(pendingStage, stage) != stage) return createStage();
    if (!pendingPlayable) return;
    bridgeData->stage = stage;
    flow::toPlay(1.2);
}

StageSelection StageList::selectionOf(int stage) const {
    // Works on a copy, so looking at other stages leaves the shared selection as it was.
    StageSelection selection = bridgeData->selection();
    selection.stage = stage;
    return selection;
}

void StageList::createStage() {
    const StageSelection selection = selectionOf(pendingStage);
    std::optional<BoardStrings> board;
    std::string best;
    if (progress_) {
        // The table is asked for the board only after it has called the stage playable; otherwise
        // board stays empty and the notice is shown.
        if (stages_.playable(pendingStage, selection.lv)) board = stages_.find(pendingStage, selection.lv);
        best = recordOf(pendingStage).value_or(StageRecord{}).bestText();
    } else if (auto sample = stages_.playableExtra(pendingStage, bridgeData->extraSize, Kavel::getRand)) {
        // A pattern has no numbers of its own, so its preview is one of the puzzles that it can give.
        sample->placeModelAnswer();
        board = encodeBoard(*sample);
    }
    // choose relies on this flag at the second tap, so it has to be set anew with each preview.
    pendingPlayable = board.has_value();
    const NodePtr shown = board ? stagePreview(*board, selection, best) : unplayableNotice(selection);

    // On the first call there is no old preview to take away.
    if (preview) preview->removeFromParent();
    preview = add(shown, {.at = Vec2{320, 969}});
    preview->add(sprite("res/home/stage/frame.png"), {.at = preview->centre(), .z = -1});
}

}  // namespace orlena
