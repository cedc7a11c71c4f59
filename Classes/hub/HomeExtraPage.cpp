// The page of one extra board: its best record, and the ways into a run, training and the rankings.

#include "data/ExtraLimitsTable.h"
#include "data/SuspendedRun.h"
#include "framework/Modal.h"
#include "framework/Widgets.h"
#include "hub/ExtraStageTips.h"
#include "hub/Home.h"
#include "online/Ranking.h"
#include "rules/ExtraBoard.h"

namespace orlena {
namespace {

/// From the smallest size up.
constexpr std::array sceneries{"s1", "s1a", "s3", "s4", "s5"};
/// The play scene wants a world and a map even where the kind of board decides everything.
constexpr int extraWorld = 3;
constexpr int extraMap = 1;

Action proudHop() {
    using namespace act;
    // The stretch, the pause and the landing take 0.3 + 0.4 + 0.26 = 0.96 seconds, exactly as long
    // as the jump beside them. The last scale, 0.5, is the one `recordFrame` gives the sprite, so
    // each round starts from the same size.
    const Action stretchAndLand = sequence(scaleTo(0.3, 0.45, 0.6), delay(0.4), scaleTo(0.26, 0.5));
    return forever(delay(0.6), scaleTo(0.2, 0.6, 0.45), together(stretchAndLand, jumpBy(0.96, {}, 60, 1)));
}

}  // namespace

// Opens the page over the extra panel, which slides off to the left but stays held in its slot.
// That is what lets the back button return to it without building it again.
void Home::createExStage(ExtraKind kind) {
    const auto scenery =
        fmt::format("res/home/stage/{}.jpg", sceneries.at(kind.size - ExtraKind::smallestSize));
    Node& page =
        exStagePanel.hold(add(sprite(scenery), {.at = Vec2{lane::right, frame::centre.y}, .z = hubZ::panel}));
    page.add(sprite(fmt::format("res/extra/s{}.png", kind.size)), {.at = frame::at(0.5, 0.86), .z = 1});
    for (const int y : {840, 190})
        page.add(sprite("res/home/bar.png"), {.at = Vec2{frame::centre.x, y}, .z = 1});
    page.add(recordFrame(kind), {.at = frame::at(0.5, 0.58), .z = 1});
    page.add(exStageMenu(kind), {.z = 1});

    // The panel may still have been arriving, and now never will.
    roomInputReady = true;
    // The panel is still there beside the screen, so it is made deaf to touches until `toPanel`
    // brings it back.
    extraPanel->setTouchable(false);
    slide(*extraPanel, lane::left);
    slide(page, lane::middle);
}

NodePtr Home::recordFrame(ExtraKind kind) const {
    auto record = sprite("res/extra/frame.png");
    const std::int64_t bestScore = extraBestScores.at(kind.index());
    if (bestScore == 0) {
        addQuestionMark(*record);
        return record;
    }
    record->add(sprite("res/extra/bestscore.png"), {.at = record->fraction(0.5, 1), .scale = 0.5})
        ->run(proudHop());
    record->add(sprite("res/extra/result2.png"), {.at = record->centre(), .scale = 0.6});
    // The rank is copied as text while the page is built. It reads 0 if the server has not
    // answered by then, and a later answer does not change it on this page.
    record->add(label(std::to_string(extraRankNumbers.at(kind.index())), style::rank),
                {.at = record->fraction(0.8, 0.76), .anchor = Anchor::right});
    record->add(label(std::to_string(getExtraBestWaves(kind)), style::figures(36)),
                {.at = record->fraction(0.74, 0.37)});
    record->add(label(std::to_string(bestScore), style::figures(36)),
                {.at = record->fraction(0.82, 0.16), .anchor = Anchor::right});
    return record;
}

std::shared_ptr<Menu> Home::exStageMenu(ExtraKind kind) {
    // Loaded once for the page. It picks the picture of the start button as well as its action, so
    // the two cannot disagree about whether a run is waiting.
    const auto rested = SuspendedRun(files(), bridgeData->saveDir, kind).load();
    const auto start = [this, kind, rested] {
        selectExtra(kind, GameMode::EXTRA);
        if (rested) {
            // Only asks here. The play scene is entered from the dialog's yes, while the branch
            // without a suspended run starts a new one at once.
            offerToResume(kind, *rested);
        } else {
            startRun({});
        }
    };
    // Training begins with an empty run and leaves a suspended one where it is.
    const auto train = [this, kind] {
        selectExtra(kind, GameMode::TRAINING);
        startRun({});
    };
    // Serves both ranking buttons. `std::bind_front` fixes `online` for each, which leaves the
    // call without arguments that `bouncingButton` expects.
    const auto showRanking = [this, kind](bool online) {
        add(Ranking::create(kind.size, kind.difficult, kind.special, online),
            {.at = MoveKavel::lowered, .z = hubZ::overAll})
            ->run(MoveKavel::modalUp(0.2, {}));
    };
    const auto showRules = [this, kind] {
        popIn(ExtraStageTips::create(kind.size, kind.difficult, kind.special), hubZ::dialog)
            ->setOk([](Modal&) { criadx2le::play(SeCue::ORGEL1); });
    };
    // Undoes `createExStage`: the page goes, and the extra panel gets its touches back and returns
    // to the middle.
    const auto toPanel = [this] {
        exStagePanel.dismiss();
        extraPanel->setTouchable(true);
        slide(*extraPanel, lane::middle);
    };

    const bool hasRecord = extraBestScores.at(kind.index()) != 0;
    auto buttons = menu();
    buttons->add(bouncingButton(rested ? "res/extra/start/2.png" : "res/extra/start/1.png", 0.5F, start),
                 {.at = Vec2{frame::centre.x, 420}});
    buttons->add(bouncingButton("res/extra/start/3.png", 0.5F, train), {.at = Vec2{frame::centre.x, 290}});
    // Both ranking buttons are added in any case, but are visible only with a best score for this
    // kind.
    buttons->add(bouncingButton("res/extra/world/3.png", 0.3F, std::bind_front(showRanking, true)),
                 {.at = Vec2{frame::width * 0.12, 420}, .visible = hasRecord});
    buttons->add(bouncingButton("res/extra/rank2.png", 0.38F, std::bind_front(showRanking, false)),
                 {.at = Vec2{frame::width * 0.88, 420}, .visible = hasRecord});
    buttons->add(bouncingButton("res/extra/tips.png", 0.6F, showRules),
                 {.at = Vec2{frame::width * 0.88, 138}});
    buttons->add(backButton(toPanel), {.at = Vec2{frame::centre.x, 141}});
    return buttons;
}

void Home::selectExtra(ExtraKind kind, GameMode mode) {
    // The stage already selected is carried over, while world, level and map are fixed values for
    // extra play. The kind and the mode follow separately.
    bridgeData->select({.world = extraWorld, .stage = bridgeData->stage, .lv = extraLevel, .map = extraMap});
    bridgeData->setExtraKind(kind);
    bridgeData->gameMode = mode;
}

void Home::startRun(const ExtraRun& run) {
    // The run has to be in `bridgeData` before `startPlay` sets off for the play scene.
    bridgeData->setExtraRun(run);
    startPlay();
}

void Home::offerToResume(ExtraKind kind, const ExtraRun& run) {
    // The run is captured by value, so removing its file below does not take away what `startRun`
    // passes on.
    const auto resume = [this, kind, run](Modal& dialog) {
        dialog.accept(SeCue::RESET);
        // The play scene goes back from a wave that has no limits to play by, and the run then stays to be
        // taken up. Otherwise it goes on from the next pattern that can be played, or, with none left, it
        // ends there and is recorded.
        if (loadExtraLimits(files(), kind)) SuspendedRun(files(), bridgeData->saveDir, kind).remove();
        startRun(run);
    };
    popIn(Modal::create("rest", 1), hubZ::dialog)->setYes(resume, [this](Modal&) {
        criadx2le::play(SeCue::ORGEL2);
        // `selectExtra` had already switched to extra mode before the question was put, so a no
        // has to switch back.
        bridgeData->gameMode = GameMode::NORMAL;
    });
}

}  // namespace orlena
