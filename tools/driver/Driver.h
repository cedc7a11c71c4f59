#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/System.h"
#include "platform/render/Image.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Secrets.h"
#include "shell/Options.h"

namespace orlena::shell {
class Host;
}

namespace orlena::driver {

struct StartedCue {
    int slot = 0;
    int cue = 0;
    std::string name;
};

/// Reads a local time such as "2026-01-31T12:00:00".
std::optional<platform::System::Time> parseLocalTime(const std::string& text);

/// Runs the real game without a window, on a fixed clock of 1/60 s a frame; `Screen::current` tells what it
/// shows. Points are those of the layout frame. OpenGL is started only if something is drawn.
class Driver {
public:
    struct Options {
        shell::Options game;
        std::optional<std::uint32_t> seed;
        /// The time at frame 0.
        std::optional<platform::System::Time> now;
        platform::KeyStore keyStore = platform::KeyStore::file;
        /// Runs when the services are up, before the game starts.
        std::function<void()> beforeLaunch;
        /// Builds the first scene, in place of the one that `game` names.
        std::function<platform::ScenePtr()> makeFirstScene;
        /// Runs after every frame.
        std::function<void()> afterFrame;
    };

    explicit Driver(const Options& options);
    ~Driver();

    /// Steps one frame, once the requests in flight have their replies, so that runs repeat.
    void step();
    void wait(double seconds);
    /// Steps and draws, and waits until the drawing is done.
    void draw(int frames);
    platform::Image screenshot();

    // Each of these is one event, then one frame.
    void down(platform::Vec2 point);
    void move(platform::Vec2 point);
    void up(platform::Vec2 point);
    void wheel(platform::Vec2 point, float notches);
    void tap(platform::Vec2 point);

    // False when no edit box has the focus.
    bool type(std::string_view text);
    bool enter();

    void background();
    void foreground();

    /// What has started, or been opened in the browser, since last asked.
    std::vector<StartedCue> takeSounds();
    std::vector<std::string> takeOpenedUrls();

    /// How many music cues are playing.
    static int musicCount();

private:
    std::function<void()> afterFrame_;
    std::vector<StartedCue> sounds_;
    std::vector<std::string> openedUrls_;
    std::unique_ptr<shell::Host> host_;
};

}  // namespace orlena::driver
