/*
 * Keeps one shared record and copies groups of its fields to and from the rules' structs, the
 * stored account and the preferences.
 */
#include "framework/BridgeData.h"

#include "framework/BuildSettings.h"
#include "framework/Engine.h"
#include "platform/app/System.h"

namespace orlena {

// The record is built on the first call and lives until the program ends; callers must not delete
// the pointer.
BridgeData* BridgeData::sharedData() {
    static BridgeData singleton;
    return &singleton;
}

BridgeData::BridgeData() : platform(System::targetPlatform) {
    setServer(std::string(build::serverUrl));
}

void BridgeData::setServer(const std::string& baseUrl) {
    // Bases "host" and "host/" both give "host/orlena/php/"; an empty base gives the relative
    // "orlena/php/".
    phpBaseUrl = baseUrl + (baseUrl.empty() || baseUrl.ends_with('/') ? "" : "/") + "orlena/php/";
}

void BridgeData::select(const StageSelection& selection) {
    world = selection.world;
    stage = selection.stage;
    lv = selection.lv;
    map = selection.map;
}

void BridgeData::setExtraKind(ExtraKind kind) {
    extraSize = kind.size;
    extraDifficult = kind.difficult;
    extraSpecial = kind.special;
}

void BridgeData::setExtraRun(const ExtraRun& run) {
    // The same field that select() writes, so the later of the two calls wins.
    stage = run.stage;
    waves = run.waves;
    score = run.score;
    life = run.life;
}

// Progress and flags are read from storage at each call, the developer switch from this record.
Unlocks BridgeData::unlocks() const {
    const Preferences stored = preferences();
    return {stored.progressNo(), stored.flag(Preferences::Flag::ex600), stored.flag(Preferences::Flag::ex700),
            developerSwitch};
}

void BridgeData::loadIdentity() {
    const Identity stored = account().identity();
    playerID = stored.playerID;
    name = stored.name;
    pass = stored.pass;
    entry = stored.entry;
}

void BridgeData::loadCurrencies() {
    const Currencies stored = preferences().currencies();
    can = stored.can;
    candle = stored.candle;
    coin = stored.coin;
}

void BridgeData::saveCurrencies() const {
    preferences().setCurrencies({can, candle, coin});
}

}  // namespace orlena
