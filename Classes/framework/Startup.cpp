/*
 * Sets up folders, sound and character animations through shared services, in steps that do not
 * depend on one another.
 */
#include "framework/Startup.h"

#include "framework/BridgeData.h"
#include "framework/Engine.h"
#include "framework/criadx2le.h"
#include "platform/animation/AnimationLibrary.h"

namespace orlena {

void prepareFolders() {
    BridgeData& shared = *BridgeData::sharedData();
    // Nothing puts a separator in between, so `writablePath()` has to end with one. The paths are
    // set first because the `createFolder` calls read them.
    shared.saveDir = files().writablePath() + "save/";
    shared.logDir = files().writablePath() + "log/";
    files().createFolder(shared.saveDir);
    files().createFolder(shared.logDir);
}

void prepareSound() {
    using enum Preferences::Volume;
    criadx2le::loadAcbFile(SoundSlot::BGM, "sound/bgm.acb", "sound/bgm.awb");
    for (const auto volume : {music, effects, voices}) applyVolume(volume);
}

void applyVolume(Preferences::Volume volume) {
    using enum Preferences::Volume;
    // A volume that is neither music nor effects goes to the voices.
    const SoundSlot slot = volume == music     ? SoundSlot::BGM
                           : volume == effects ? SoundSlot::SE
                                               : SoundSlot::VOICE;
    criadx2le::setVolume(slot, preferences().gain(volume));
}

void registerCharacters() {
    for (const int number : {1, 2, 3})
        service<AnimationLibrary>().add(fmt::format("res/chara/{}.ssbp", number));
}

}  // namespace orlena
