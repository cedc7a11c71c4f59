#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Window.h"
#include "platform/scene/Scene.h"

namespace orlena {

struct LaunchOptions {
    /// The game server's base address, ending in '/'; empty to play without one.
    std::string serverUrl;
    /// One of `Application::sceneNames()`; empty starts at the hub.
    std::string firstScene;
    /// Builds the first scene in place of that one, so that a test can start anywhere.
    std::function<platform::ScenePtr()> makeFirstScene;
};

/// The game as the shell sees it, and the only place that knows every scene. A `platform::Runtime` must
/// outlive it.
class Application {
public:
    static constexpr const char* title = "Orlena";
    static constexpr float frameInterval = 1.0F / 60;
    static constexpr platform::Window::Format contextAttributes{8, 8, 8, 8, 24, 8, 0};

    /// The screens that nothing opens, as `--scene` names them.
    static std::vector<std::string> sceneNames();
    /// At least 640 × 1138, and grown in one direction to the shape of the window.
    static platform::Size designResolution(platform::Size frameSize);

    explicit Application(LaunchOptions options);

    /// Sets up the services and runs the first scene, for a window of `frameSize` pixels.
    bool launch(platform::Size frameSize);
    void enterBackground();
    void enterForeground();
    /// From now on nothing is sent to a server, as when none could be started.
    void playOffline();

private:
    LaunchOptions options_;
};

/// The entry that the shell calls once.
std::unique_ptr<Application> nativeEntry(LaunchOptions options);

}  // namespace orlena
