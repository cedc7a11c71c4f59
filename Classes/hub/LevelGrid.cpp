#include "hub/LevelGrid.h"

#include "data/StageTable.h"
#include "framework/BridgeData.h"
#include "framework/Widgets.h"
#include "hub/Furniture.h"
#include "play/StageButton.h"
#include "play/StageData.h"

namespace orlena {
namespace {

constexpr int columns = 6;
constexpr float columnWidth = 106;
constexpr float rowHeight = 110;

std::string sceneryOf(const Chapter& world) {
    // World 2 shares the forest with world 1, and has it at dusk.
    return world.no == 2 ? "res/home/stage/s1a.jpg" : fmt::format("res/home/stage/s{}.jpg", world.map);
}

}  // namespace

bool LevelGrid::init(const Chapter& world, const Handler& onChoose) {
    // Its box is that of the stage buttons; all else stands above it.
    setSize({frame::width, 440});
    setAnchor(Anchor::top);
    add(sprite(sceneryOf(world)), {.at = Vec2{centre().x, 495}});
    add(StageData::create(world), {.at = Vec2{centre().x, 865}, .scale = 0.4});
    addBars(*this, "res/home/bar_max.png");
    addStages(world, onChoose);
    questionMark = addQuestionMark(*add(sprite("res/home/stage/frame.png"), {.at = Vec2{centre().x, 620}}));
    questionMark->setOpacity(0);
    return true;
}

void LevelGrid::addStages(const Chapter& world, const Handler& onChoose) {
    const ChapterProgress records(files(), BridgeData::sharedData()->saveDir, world.no);
    const StageTable stages = StageTable::ofChapter(files(), world.no);
    const int rows = (stages.size() + columns - 1) / columns;

    const float gridHeight = rowHeight * static_cast<float>(rows);
    // Four rows fill the view exactly, so only the bar can tell that there are more.
    const auto view =
        add(scrollView(size(), {.width = 6, .inset = {5, 16}, .alwaysShown = gridHeight > height()}));
    view->setContentHeight(gridHeight);
    Node& grid = view->content();
    cursor = grid.add(selectionRing(), {.at = Vec2{360, 220}, .scale = 0.85, .z = 3, .visible = false});

    for (int i = 0; i < stages.size(); ++i) {
        const StageSelection stage = world.select(stages.entries()[i].no);
        const auto record = records.find(stage.stage);
        const auto choose = [this, onChoose, stage, record](Button& sender) {
            cursor->setVisible(true);
            cursor->run(act::moveTo(0.2, sender.position() + Vec2{0, 10}));
            onChoose(stage, record);
        };
        const auto [row, column] = std::div(i, columns);
        grid.add(stageButton(stage.stage, world.map, record ? record->grade : ClearGrade::NONE, choose),
                 {.at = Vec2{55 + columnWidth * column, grid.height() - 60 - rowHeight * row}});
    }
}

void LevelGrid::showUnknown(const NodePtr& startButton) {
    questionMark->setOpacity(255);
    startButton->setZ(1);
    showInFrame(startButton, {centre().x, 615});
}

void LevelGrid::showPreview(const NodePtr& preview, const NodePtr& startButton) {
    questionMark->setOpacity(0);
    preview->add(startButton, {.at = Vec2{160, 155}, .z = 1});
    showInFrame(preview, {centre().x, 780});
}

void LevelGrid::showNotice(const NodePtr& notice) {
    questionMark->setOpacity(0);
    showInFrame(notice, {centre().x, 780});
}

void LevelGrid::showInFrame(const NodePtr& detail, Vec2 point) {
    if (detailPanel) detailPanel->removeFromParent();
    detailPanel = add(detail, {.at = point});
}

}  // namespace orlena
