/*
 * Brings the game up for the shell. launch resets the shared data, registers the scene factories
 * and the ad placement, sets the design size and loads the sound sheets, and then hands the
 * director its first scene. That scene comes from the standalone table, from a factory in the
 * launch options, or else is the hub. The background and foreground calls later pause and resume
 * the director and the audio.
 */
#include "app/Application.h"

#include "editor/Edit.h"
#include "framework/AdCard.h"
#include "framework/RewardedLayer.h"
#include "framework/SceneFlow.h"
#include "framework/Startup.h"
#include "framework/standalone/ListeningRoom.h"
#include "framework/standalone/OpeningScreen.h"
#include "framework/standalone/SaveManagement.h"
#include "hub/Home.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/scene/Director.h"
#include "play/Game.h"
#include "story/Novel.h"

namespace orlena {
namespace {

flow::Makers sceneMakers() {
    flow::Makers makers;
    makers.hub = Home::scene;
    makers.play = Game::gameScene;
    // tutorialScene takes one argument more than the flow passes, so it is fixed here.
    makers.tutorial = [](int number, bool fromStory) { return Game::tutorialScene(true, number, fromStory); };
    makers.story = Novel::scene;
    makers.editor = Edit::scene;
    return makers;
}

ScenePtr developerEditor() {
    // Set when the editor is built, and so after launch has reset the shared data.
    BridgeData::sharedData()->developerSwitch = true;
    return Edit::scene();
}

// Both sceneNames and firstScene read this table, so an entry added here is listed and can be
// launched at once.
const std::pair<std::string_view, ScenePtr (*)()> standaloneScenes[] = {
    {"logo", LogoScene::scene},
    {"title", TitleScene::scene},
    {"sound-room", Sound::scene},
    {"voice-room", VoiceData::scene},
    {"save-management", SaveManagement::scene},
    {"editor", developerEditor},
};

ScenePtr firstScene(const LaunchOptions& options) {
    // A name found in the table wins over makeFirstScene, while an unknown name leaves that
    // factory in place. With neither, the hub opens and the three preparations below are not run
    // from here.
    std::function<ScenePtr()> makeScene = options.makeFirstScene;
    for (const auto& [name, maker] : standaloneScenes) {
        if (name == options.firstScene) makeScene = maker;
    }
    if (!makeScene) return Home::scene();

    prepareFolders();
    prepareSound();
    registerCharacters();
    return makeScene();
}

}  // namespace

std::vector<std::string> Application::sceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : standaloneScenes) names.emplace_back(scene.first);
    return names;
}

Size Application::designResolution(Size frameSize) {
    constexpr Size least{640, 1138};
    const double ratio = frameSize.height / frameSize.width;
    // Wider than the base shape: the height stays 1138 and the width grows, so 768 × 1024 (ratio
    // 1.33) gives 854 × 1138. A taller window such as 1080 × 2340 (ratio 2.17) keeps the width and
    // gives 640 × 1387. Ratios between the two bounds, such as 750 × 1334, take the base size
    // unchanged.
    if (ratio <= 1.774) return {std::ceil(frameSize.width * (least.height / frameSize.height)), least.height};
    if (ratio >= 1.78) return {least.width, std::ceil((least.width / frameSize.width) * frameSize.height)};
    return least;
}

Application::Application(LaunchOptions options) : options_(std::move(options)) {}

bool Application::launch(Size frameSize) {
    *BridgeData::sharedData() = {};
    // Has to follow the reset above, which would otherwise wipe the address again.
    BridgeData::sharedData()->setServer(options_.serverUrl);
    flow::setMakers(sceneMakers());
    service<Ads>().addPlacement(RewardedLayer::placement, AdNetwork::actions, AdCard::create);
    service<Director>().setDesignSize(designResolution(frameSize));

    criadx2le::initialize();
    criadx2le::loadAcbFile(SoundSlot::SE, "sound/se.acb", "");
    criadx2le::loadAcbFile(SoundSlot::VOICE, "sound/voice.acb", "");
    // The first scene is built while this argument is evaluated, so whatever a scene needs on
    // construction must be set up above this line.
    service<Director>().run(firstScene(options_));
    return true;
}

void Application::enterBackground() {
    service<Director>().pause();
    service<Audio>().suspend();
}

void Application::enterForeground() {
    criadx2le::resumeAll();
    service<Director>().resume();
    service<Audio>().resume();
}

void Application::playOffline() {
    BridgeData::sharedData()->setServer("");
}

std::unique_ptr<Application> nativeEntry(LaunchOptions options) {
    log("main", "starting {}", Application::title);
    return std::make_unique<Application>(std::move(options));
}

}  // namespace orlena
