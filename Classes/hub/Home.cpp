/*
 * Builds the hub and takes it from the title into the home room. The player's state is loaded
 * before the rooms are made, and `titlePass` then decides between going straight in and showing
 * the logo to wait for a tap. Each accepted tap first looks for a story that is due, and only
 * without one leaves the title or starts a talk.
 */
#include "hub/Home.h"

#include "data/BonusLog.h"
#include "framework/CurrencyHeader.h"
#include "framework/Modal.h"
#include "framework/SceneFlow.h"
#include "framework/Startup.h"
#include "framework/Widgets.h"
#include "online/NameEntry.h"

namespace orlena {
namespace {

constexpr int loginCodeLength = 16;
constexpr int bonusVoice = 64;
constexpr int smile = 2;

}  // namespace

bool Home::init() {
    xtTouchEnabled(true);
    listenToAds();
    dataLoad();
    debagAdd("Data Load");
    createTitle();
    debagAdd("Create Title");
    createBg();
    debagAdd("Create Bg");
    createStage();
    debagAdd("Create Stage");
    createLibrary();
    debagAdd("Create Library");
    createOption();
    debagAdd("Create Option");

    bridgeData->gameMode = GameMode::NORMAL;
    if (bridgeData->titlePass) {
        openDirectly();
    } else {
        createLogo();
        debagAdd("Create Logo");
    }
    return true;
}

void Home::dataLoad() {
    prepareSound();
    prepareFolders();

    bridgeData->loadIdentity();
    bridgeData->code = Kavel::createRandomString(loginCodeLength);
    add(NameEntry::create(), {.at = Vec2{}});

    progress = preferences().progressNo();
    if (!preferences().flag(Preferences::Flag::progressMigrated)) {
        // The flag is set even if the number stays the same, so the migration is applied once at
        // most. `setProgressNo` is called only for a real change.
        preferences().setFlag(Preferences::Flag::progressMigrated);
        if (const int migrated = migratedProgress(progress); migrated != progress) {
            progress = migrated;
            setProgressNo(progress);
        }
    }
    getAllExtraScore();
    bridgeData->loadCurrencies();
}

void Home::openDirectly() {
    tapReady = true;
    createChara();
    // `createMenu` looks at `charaPlayers[0]` and makes the label that `createRoomTitle` writes
    // to, so these three calls must keep their order.
    createMenu();
    createRoomTitle(Room::home);
    bgmPlaybackId = criadx2le::play(BgmCue::HUB);
    debagAdd("TitlePass Music");
    after(1, [this] {
        greet();
        debagAdd("TitlePass Voice");
    });
}

void Home::xtTouchesEnded(Vec2 /*point*/) {
    if (!tapReady || storyNext()) return;
    if (!bridgeData->titlePass) {
        leaveTitle();
    } else if (room == Room::home) {
        createTalk();
    }
}

void Home::leaveTitle() {
    debagAdd("First Tap");
    // Set directly, since `createMenu` does the fade from title to home itself. A later
    // `createRoomTitle(Room::home)` then returns at once.
    room = Room::home;
    criadx2le::playTap();
    bridgeData->titlePass = true;
    createChara();
    createMenu();
    charaPlayers[1]->run(act::moveTo(0.3, {charaPlayers[1]->position().x, 50}));
    // Comes last because a granted bonus refreshes `header`, which `createMenu` has just made, and
    // changes the face of `charaPlayers[1]`.
    dailyBonusCheck();
}

// Returns true when the tap has been used up by leaving for a story, so that the caller does
// nothing more with it.
bool Home::storyNext() {
    const auto due = dueAt(progress);
    if (!due) return false;
    debagAdd("Let's Story");
    bridgeData->titlePass = true;
    stopMusic();
    criadx2le::playTap();
    flow::to(*due, 1.6);
    return true;
}

void Home::dailyBonusCheck() {
    if (!claimDailyBonus(files(), bridgeData->logDir, currentTime())) return;
    bridgeData->coin += dailyBonusCoins;
    bridgeData->saveCurrencies();
    header->refresh();

    const auto dialog = add(Modal::create(), {.at = Vec2{0, -60}, .z = hubZ::overlay, .opacity = 0});
    dialog->setDailyBonusOk([](Modal&) { criadx2le::play(SeCue::ORGEL1); });
    dialog->setTitleAndStr("home", 1);
    dialog->setStringPosition(dialog->getWinSize().fraction(0.5, 0.57));
    dialog->run(act::sequence(act::delay(0.2), MoveKavel::modalUp(0.6, {})));
    stopPlayVoice(bonusVoice);
    showFace(*charaPlayers[1], smile);
}

void Home::startPlay() const {
    stopMusic();
    flow::toPlay(leaveFade);
}

}  // namespace orlena
