#include "app/Application.h"

#include "platform/base/Log.h"
#include "platform/base/Service.h"
#include "platform/scene/Director.h"

namespace orlena {
using namespace platform;

std::vector<std::string> Application::sceneNames() {
    return {"logo", "title", "sound-room", "voice-room", "save-management", "editor"};
}

Size Application::designResolution(Size frameSize) {
    constexpr Size least{640, 1138};
    const double ratio = frameSize.height / frameSize.width;
    if (ratio <= 1.774) return {std::ceil(frameSize.width * (least.height / frameSize.height)), least.height};
    if (ratio >= 1.78) return {least.width, std::ceil((least.width / frameSize.width) * frameSize.height)};
    return least;
}

Application::Application(LaunchOptions options) : options_(std::move(options)) {}

bool Application::launch(Size frameSize) {
    service<Director>().setDesignSize(designResolution(frameSize));
    service<Director>().run(sceneOf(nullptr));
    return true;
}

void Application::enterBackground() {}

void Application::enterForeground() {}

std::unique_ptr<Application> nativeEntry(LaunchOptions options) {
    log("main", "starting {}", Application::title);
    return std::make_unique<Application>(std::move(options));
}

}  // namespace orlena
