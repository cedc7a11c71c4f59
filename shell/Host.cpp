#include "shell/Host.h"

#include <malloc.h>

#include "platform/base/Log.h"
#include "server/Server.h"

namespace orlena::shell {
using namespace platform;

namespace {

/// Memory fresh from the system costs more to touch than a picture does to unpack. So what is freed is kept,
/// and in one pool, where a texture can take the place of what the decoder's thread has finished with.
void reuseFreedMemory() {
    constexpr int megabyte = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
    mallopt(M_TRIM_THRESHOLD, 64 * megabyte);
}

}  // namespace

Host::Host(Options options, Runtime::Options runtime, Window::Kind windowKind)
    : options_(std::move(options)) {
    reuseFreedMemory();
    runtime.assetFolder = options_.assetFolder;
    runtime.dataFolder = options_.dataFolder;
    if (windowKind == Window::Kind::desktop) {
        // Whatever can refuse the start is tried before a window flashes up or a sound library complains,
        // so that the reason is all that the player sees.
        const Files trial(runtime.assetFolder, runtime.dataFolder);
        openWindow(windowKind);
    }
    runtime_.emplace(runtime);
    if (renderer_) service<PictureCache>().decodeAhead();
}

Host::~Host() = default;

void Host::openWindow(Window::Kind kind) {
    if (!window_)
        window_ =
            std::make_unique<Window>(kind, Application::title, options_.size, Application::contextAttributes);
    renderer_ = std::make_unique<Renderer>(*window_);
}

/// Returns the base address; none to play offline.
std::string Host::startServer() {
    const std::string& choice = options_.server;
    if (choice == noServer) return {};
    if (choice != localServer) return choice.ends_with('/') ? choice : choice + '/';
    try {
        server_ = std::make_unique<server::Server>(options_.dataFolder / "server.db", "127.0.0.1", 0,
                                                   [this] { serverLost_ = true; });
        return server_->url();
    } catch (const std::runtime_error& error) {
        log("server", "{}; playing offline", error.what());
        return {};
    }
}

void Host::launch(std::function<ScenePtr()> makeFirstScene) {
    application_ = nativeEntry({.serverUrl = startServer(),
                                .firstScene = options_.scene,
                                .makeFirstScene = std::move(makeFirstScene)});
    const Size frameSize = window_ ? window_->pixels() : options_.size.value();
    if (!application_->launch(frameSize)) throw std::runtime_error("the game could not start");
}

void Host::step(float seconds) {
    // Stopped here, as the server's own threads cannot wait for themselves.
    if (server_ && serverLost_) {
        server_.reset();
        application_->playOffline();
        log("server", "stopped; playing offline");
    }
    runtime_->step(seconds);
}

void Host::draw() {
    if (!renderer_) {
        openWindow(Window::Kind::offscreen);
        service<PictureCache>().decodeAhead();
    }
    auto& director = service<Director>();
    renderer().beginFrame(director.designSize());
    director.draw(renderer());
    service<PictureCache>().releaseIdleTextures();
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
