#pragma once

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
    /// The folders of `runtime` are taken from `options`. Throws `std::runtime_error`, with a line fit for
    /// the player, when one cannot be used.
    Host(const Options& options, platform::Runtime::Options runtime);
    ~Host();

    /// Throws likewise when there is no display.
    void openWindow(platform::Window::Kind kind, std::optional<platform::Size> size);
    bool hasWindow() const { return renderer_.has_value(); }
    platform::Window& window() { return *window_; }
    platform::Renderer& renderer() { return *renderer_; }

    /// Runs the first scene: `makeFirstScene`'s if that is given, else the one that the options name.
    void launch(platform::Size frameSize, std::function<platform::ScenePtr()> makeFirstScene = {});
    void step(float seconds) { runtime_.step(seconds); }
    /// Draws a frame without presenting it.
    void draw();

    /// Telling the application what it already knows does nothing.
    void setInBackground(bool inBackground);
    bool inBackground() const { return inBackground_; }

private:
    std::string startServer();

    Options options_;
    std::optional<platform::Window> window_;
    std::optional<platform::Renderer> renderer_;
    // The server outlives the runtime, whose open connections would otherwise keep it from stopping.
    std::unique_ptr<server::Server> server_;
    platform::Runtime runtime_;
    std::unique_ptr<Application> application_;
    bool inBackground_ = false;
};

}  // namespace orlena::shell
