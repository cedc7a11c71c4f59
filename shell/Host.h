#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "app/Application.h"
#include "platform/app/Runtime.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "shell/Options.h"

namespace orlena::server {
class Server;
}

namespace orlena::shell {

/// Everything that the game needs around it, started and stopped in the right order: the services, the
/// local server, the application and, once something is to be seen, a window. The real window and the
/// driver both run the game through one of these.
class Host {
public:
    /// The folders of `runtime` are taken from `options`. A desktop window opens at once, an offscreen one
    /// (which needs a size) when something is first drawn. Throws `std::runtime_error`, with a line fit for
    /// the player, when a folder cannot be used or there is no display.
    Host(Options options, platform::Runtime::Options runtime, platform::Window::Kind windowKind);
    ~Host();

    platform::Window& window() { return *window_; }
    platform::Renderer& renderer() { return *renderer_; }

    /// Runs the first scene: `makeFirstScene`'s if that is given, else the one that the options name.
    void launch(std::function<platform::ScenePtr()> makeFirstScene = {});
    void step(float seconds);
    /// Draws a frame without presenting it.
    void draw();

    /// Telling the application what it already knows does nothing.
    void setInBackground(bool inBackground);
    bool inBackground() const { return inBackground_; }

private:
    void openWindow(platform::Window::Kind kind);
    std::string startServer();

    Options options_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<platform::Renderer> renderer_;
    // Set on one of the server's threads when its database has gone from the data folder.
    std::atomic<bool> serverLost_ = false;
    // The server outlives the runtime, whose open connections would otherwise keep it from stopping.
    std::unique_ptr<server::Server> server_;
    std::optional<platform::Runtime> runtime_;
    std::unique_ptr<Application> application_;
    bool inBackground_ = false;
};

}  // namespace orlena::shell
