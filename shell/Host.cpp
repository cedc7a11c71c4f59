#include "shell/Host.h"

#include "platform/base/Log.h"
#include "server/Server.h"

namespace orlena::shell {
using namespace platform;

namespace {

Runtime::Options withFolders(Runtime::Options runtime, const Options& options) {
    runtime.assetFolder = options.assetFolder;
    runtime.dataFolder = options.dataFolder;
    return runtime;
}

}  // namespace

Host::Host(const Options& options, Runtime::Options runtime)
    : options_(options), runtime_(withFolders(std::move(runtime), options)) {}

Host::~Host() = default;

void Host::openWindow(Window::Kind kind, std::optional<Size> size) {
    window_.emplace(kind, Application::title, size, Application::contextAttributes);
    renderer_.emplace(*window_);
}

/// Returns the base address; none to play offline.
std::string Host::startServer() {
    const std::string& choice = options_.server;
    if (choice == noServer) return {};
    if (choice != localServer) return choice.ends_with('/') ? choice : choice + '/';
    try {
        server_ = std::make_unique<server::Server>(options_.dataFolder / "server.db");
        return server_->url();
    } catch (const std::runtime_error& error) {
        log("server", "{}; playing offline", error.what());
        return {};
    }
}

void Host::launch(Size frameSize, std::function<ScenePtr()> makeFirstScene) {
    application_ = nativeEntry({.serverUrl = startServer(),
                                .firstScene = options_.scene,
                                .makeFirstScene = std::move(makeFirstScene)});
    if (!application_->launch(frameSize)) throw std::runtime_error("the game could not start");
}

void Host::draw() {
    auto& director = service<Director>();
    renderer().beginFrame(director.designSize());
    director.draw(renderer());
}

void Host::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        application_->enterBackground();
    } else {
        application_->enterForeground();
    }
}

}  // namespace orlena::shell
