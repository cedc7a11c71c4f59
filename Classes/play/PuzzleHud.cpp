/*
 * Builds what surrounds the board and steers how a play scene begins, pauses and ends.
 * `openPuzzle` comes first, then one of the surroundings calls, which create the header and the
 * menu that the guide and other HUD buttons hang on; `startPlay` opens input once its banner has
 * passed. From then on `inputEnabled`, together with `finished`, decides whether HUD buttons
 * answer. The music's playback id, the currencies and the map are kept in `bridgeData` rather than
 * in the layer.
 */
#include "play/PuzzleLayer.h"

#include "framework/Config.h"
#include "framework/CurrencyHeader.h"
#include "framework/SceneFlow.h"
#include "framework/Widgets.h"
#include "play/Letters.h"
#include "play/MagicCounter.h"
#include "play/NumberPad.h"
#include "play/TalkCorner.h"

namespace orlena {
namespace {

/// This chapter shares its tiles with the first, and plays at dusk to look different.
constexpr int duskWorld = 2;

}  // namespace

void PuzzleLayer::openPuzzle() {
    xtTouchEnabled(true);
    listenToAds();
    progress = preferences().progressNo();
}

void PuzzleLayer::startMusic(BgmCue cue) {
    // The id belongs to whatever was started last, perhaps by an earlier board, so a new cue
    // starts only once that playback has ended.
    if (criadx2le::hasEnded(bridgeData->gameBgmPlaybackId))
        bridgeData->gameBgmPlaybackId = criadx2le::play(cue);
}

void PuzzleLayer::stopMusic() const {
    criadx2le::stop(bridgeData->gameBgmPlaybackId);
}

void PuzzleLayer::addSurroundings(std::string title) {
    addSurroundings(label(std::move(title), style::plain(font::game, 36)), {0.16, 0.52}, false);
}

void PuzzleLayer::addExtraSurroundings() {
    const std::string title = fmt::format("EXTRA {0}x{0}", bridgeData->extraSize);
    addSurroundings(label(title, style::plain(font::game, 30)), {0.2, 0.5}, true);
}

void PuzzleLayer::addSurroundings(std::shared_ptr<Label> title, Vec2 titlePlace, bool compact) {
    // Outside normal play the extra kind decides the map. This overwrites the shared value, and
    // must come before the background is chosen from it.
    if (!inMode(GameMode::NORMAL)) bridgeData->map = bridgeData->extraKind().map();
    // World 2 gets "1a" whatever its map is; elsewhere map 3, for example, loads
    // res/game/bg/3.jpg.
    const std::string scenery = bridgeData->world == duskWorld ? "1a" : std::to_string(bridgeData->map);
    add(sprite(fmt::format("res/game/bg/{}.jpg", scenery)), {.at = frame::centre});

    bridgeData->loadCurrencies();
    header_ = add(CurrencyHeader::create());
    header_->add(std::move(title), {.at = header_->fraction(titlePlace.x, titlePlace.y), .z = 10});

    // `addHudButton` uses this menu without a check, so the surroundings have to be in place
    // before the guide or any other HUD button.
    hudMenu_ = add(menu(), {.z = hudZ});
    numberPad_ = add(NumberPad::create(bridgeData->lv, preferences().leftHand(), [this] { allTouchZero(); }),
                     {.z = hudZ});
    counter_ = add(MagicCounter::create(compact), {.z = 1});
}

TalkCorner& PuzzleLayer::addTalkCorner() {
    talkCorner_ = add(TalkCorner::create(bridgeData->lv, preferences().leftHand()), {.z = 1});
    return *talkCorner_;
}

void PuzzleLayer::addGuide(Vec2 feet, std::string_view hiddenBeard, Callback onTap) {
    // The button itself is invisible and serves as the touch area; the figure added below is what
    // the player sees.
    const auto item =
        addHudButton("res/chara/3s.png", {.at = feet, .anchor = Anchor::bottom, .scale = 0.25, .opacity = 0},
                     std::move(onTap));
    // His picture is larger than he looks, and the board comes first.
    item->setPassOn([this](Vec2 point) { return boardArea && boardArea->isPlayableAt(fromWorld(point)); });
    // As a child of the button the figure moves with it. `addWavePlates` and `runClock` change the
    // face of this figure, so they need the guide to exist.
    guideCharacter = item->add(character(3), {.at = item->fraction(0.5, 0), .z = 1});
    guideCharacter->setPartVisible("horn", false);
    guideCharacter->setPartVisible(hiddenBeard, false);
}

void PuzzleLayer::addSettingsButton(Vec2 feet) {
    // The mode is looked up when the guide is tapped, not when he is added.
    addGuide(feet, "beard3", [this] { inMode(GameMode::EXTRA) ? createMoveHome(true) : openSettings(); });
}

void PuzzleLayer::openSettings() {
    stopPlayVoice(voice::settings);
    const auto config = popIn(Config::create(), 50);
    config->changeBackOpacity(32);
    // The callback reads the preference afresh, so the pad and the talk corner follow a hand that
    // was switched in the dialog. Both must have been added by then.
    config->gameMode([this] {
        const bool leftHand = preferences().leftHand();
        numberPad_->moveToGrip(leftHand);
        talkCorner_->moveToGrip(leftHand);
    });
}

void PuzzleLayer::startPlay(std::string_view heading, Callback onStarted) {
    // Returning here leaves `inputEnabled` false, so the HUD buttons stay dead until
    // `onTransitionFinished` leaves the scene.
    if (unplayable_) return;
    addStartBanner(*this, heading, [this, onStarted = std::move(onStarted)] {
        // Input opens before the caller's step runs, so that step may close it again.
        inputEnabled = true;
        onStarted();
    });
}

std::shared_ptr<Button> PuzzleLayer::addHudButton(std::string_view picture, const Placement& place,
                                                  Callback action, std::string_view pressedPicture) {
    // The scale is kept for the bounce, which needs the size that the button rests at. `active` is
    // asked at each press, so one button obeys every later halt.
    const auto press = [this, scale = place.scale.value_or(1), action = std::move(action)](Button& sender) {
        if (!active()) return;
        buttonMotion(sender, scale, SeCue::ORGEL1);
        action();
    };
    return hudMenu_->add(button(picture, pressedPicture, press), place);
}

void PuzzleLayer::askWhileHalted(std::string_view category, int no, Callback onYes) {
    // Closing input makes `active` false. Yes does not open it again, since `onYes` is expected to
    // move on; No does.
    inputEnabled = false;
    const auto agree = [onYes = std::move(onYes)](Modal& dialog) {
        dialog.accept(SeCue::RESET);
        onYes();
    };
    popIn(Modal::create(category, no), dialogZ)
        ->setYes(agree, voice::neverMind, voice::neverMind, [this](Modal&) { inputEnabled = true; });
}

void PuzzleLayer::askToGoHome(std::string_view category, int no, bool halting) {
    // The halting form opens its own dialog, hence the return. Without halting, input stays as it
    // was while the question is open.
    if (halting) return askWhileHalted(category, no, [this] { goHome(); });
    popIn(Modal::create(category, no), dialogZ)->setYes([this](Modal& dialog) {
        dialog.accept(SeCue::RESET);
        goHome();
    });
}

void PuzzleLayer::goHome() {
    // `startMusic` lets running music continue, so it has to be stopped here or it would follow
    // the player out of the board.
    stopMusic();
    flow::toHub(hubFade);
}

void PuzzleLayer::onTransitionFinished() {
    // Only now may the scene change again.
    if (!unplayable_) return;
    stopMusic();
    flow::toHub(boardFade);
}

void PuzzleLayer::cutIn(Cast who, Callback then) {
    const auto onEnd = [this, then = std::move(then)] {
        // The caller's step runs before the board is marked ready, so a change that was under way
        // still counts as such during that step.
        then();
        boardReady = true;
    };
    add(cutInOf(who, onEnd), {.z = 20});
}

void PuzzleLayer::createVavuzevTalk(int voice) {
    stopPlayVoice(voice);
    // The voice is heard even in a scene without a talk corner; only the written line is left out.
    if (talkCorner_) talkCorner_->showLine(voice);
}

void PuzzleLayer::changeItem() {
    // Callers alter the amounts in `bridgeData` first, as `adComp` does with the coins, and then
    // call this to make the change last.
    bridgeData->saveCurrencies();
    header_->refresh();
}

}  // namespace orlena
