// The stage room: the list of worlds, and the level panel on which a stage is chosen.

#include "data/StageTable.h"
#include "framework/Widgets.h"
#include "hub/Home.h"
#include "hub/LevelGrid.h"
#include "play/StageData.h"
#include "play/StagePreview.h"

namespace orlena {
namespace {

constexpr Size worldListSize{frame::width, 684};
constexpr int stageTips = 1;
constexpr float arrowScale = 0.5F;
constexpr int idleArrowOpacity = 96;

}  // namespace

void Home::createStage() {
    worldPanel = add(container(worldListSize),
                     {.at = Vec2{lane::right, 188}, .anchor = Anchor::bottom, .z = hubZ::worldList});
    worldPanel->add(sprite("res/home/title_stage.png"), {.at = worldPanel->fraction(0.5, 1) + Vec2{0, 117}});
    addBars(*worldPanel, "res/home/bar1.png");
    worldPanel->add(scrollTrack(661), {.at = Vec2{frame::width - 30.5, 341.5}});

    const auto list = worldPanel->add(listOfRows(worldListSize, style::trackBar({30, 20})));
    const std::vector<Chapter> worlds = stageVector();
    for (const Chapter& world : worlds) {
        const auto row = list->addRow(&world == &worlds.back() ? 134 : 114);
        row->add(StageData::create(world), {.at = row->fraction(0.5, 1) - Vec2{0, 54}, .scale = 0.38});
    }
    list->onSelect([this, worlds](std::size_t index) { selectStage(worlds.at(index)); });
    worldPanel->add(tipsButton(stageTips), {.at = Vec2{frame::width * 0.88, -60}});
}

std::vector<Chapter> Home::stageVector() const {
    return ChapterList(files()).open(bridgeData->unlocks());
}

Chapter Home::stageSelect(int no) {
    return ChapterList(files()).find(no);
}

void Home::slideWorldPanel(float to, double seconds) {
    worldPanel->setTouchable(to == lane::middle);
    slide(*worldPanel, to, {.seconds = seconds});
}

void Home::selectStage(const Chapter& world) {
    if (!StageTable::chapterExists(files(), world.no)) return;
    criadx2le::play(SeCue::ORGEL1);
    worldRow = world;
    createStageMove();
    createStageLv(worldRow, 0, lane::middle);
    stageCheck();
    slideWorldPanel(lane::left);
    slide(*levelPanel, lane::middle);
}

void Home::stageCheck() {
    const std::vector<Chapter> worlds = stageVector();
    const auto current = std::ranges::find(worlds, worldRow.no, &Chapter::no);
    const bool listed = current != worlds.end();
    prevWorld = listed && current != worlds.begin() ? std::prev(current)->no : 0;
    nextWorld = listed && std::next(current) != worlds.end() ? std::next(current)->no : 0;
    leftArrow->set({.opacity = prevWorld != 0 ? 255 : idleArrowOpacity});
    rightArrow->set({.opacity = nextWorld != 0 ? 255 : idleArrowOpacity});
}

void Home::createStageMove() {
    levelPanel.hold(
        add(container(frame::size), {.at = Vec2{lane::right, frame::centre.y}, .z = hubZ::panel}));
    const auto strip = levelPanel->add(sprite("res/home/footer_re.png"),
                                       {.at = Vec2{frame::centre.x, 34}, .anchor = Anchor::bottom, .z = 6});
    const auto toWorldList = [this] {
        slideWorldPanel(lane::middle);
        backStageLv();
    };
    const auto buttons = strip->add(menu());
    buttons->add(backButton(toWorldList, "res/home/return.png"), {.at = Vec2{frame::centre.x, 92}});
    leftArrow = buttons->add(
        button("res/home/left.png", [this](Button& sender) { turnToWorld(prevWorld, sender, lane::left); }),
        {.at = Vec2{0, 77}, .anchor = Anchor::left, .scale = arrowScale});
    rightArrow = buttons->add(
        button("res/home/right.png", [this](Button& sender) { turnToWorld(nextWorld, sender, lane::right); }),
        {.at = Vec2{frame::width, 77}, .anchor = Anchor::right, .scale = arrowScale});
}

void Home::turnToWorld(int no, Button& arrow, float from) {
    if (!roomInputReady || no == 0) return;
    roomInputReady = false;
    buttonMotion(arrow, arrowScale, SeCue::ORGEL1);
    levelGrids.at(gridSlot).dismiss(from == lane::left ? lane::right : lane::left);
    worldRow = stageSelect(no);
    createStageLv(worldRow, 1 - gridSlot, from);
    slide(*levelGrids.at(gridSlot), lane::middle, {}, [this] { roomInputReady = true; });
    stageCheck();
}

void Home::createStageLv(const Chapter& world, int slot, float from) {
    gridSlot = slot;
    levelGrids.at(slot).hold(
        levelPanel->add(LevelGrid::create(world, std::bind_front(&Home::chooseStage, this)),
                        {.at = Vec2{from, 590}, .z = 5}));
    // So that the first tap on a stage never starts it.
    bridgeData->select({});
}

void Home::backStageLv() {
    levelPanel.dismiss();
}

void Home::chooseStage(const StageSelection& stage, const std::optional<StageRecord>& record) {
    if (!isPlayable(stage)) {
        // It is never chosen, so no tap starts it.
        bridgeData->select({});
        levelGrids.at(gridSlot)->showNotice(unplayableNotice(stage));
        return;
    }
    if (bridgeData->selection() == stage) {
        startPlay();
        return;
    }
    bridgeData->select(stage);
    if (record) {
        createStageDetail(stage, *record);
    } else {
        stageStart(stage);
    }
}

void Home::stageStart(const StageSelection& stage) {
    levelGrids.at(gridSlot)->showUnknown(startButton(stage));
}

void Home::createStageDetail(const StageSelection& stage, const StageRecord& record) {
    levelGrids.at(gridSlot)->showPreview(stagePreview(stage, record.bestText()), startButton(stage));
}

NodePtr Home::startButton(const StageSelection& stage) {
    auto start = bouncingButton("res/game/start.png", 0.6F, [this, stage] {
        bridgeData->select(stage);
        startPlay();
    });
    start->run(MoveKavel::pulse(1.8, 0, 1.8, 224));
    return start;
}

}  // namespace orlena
