#pragma once

#include <chrono>

#include "platform/base/Geometry.h"
#include "platform/render/Viewport.h"

union SDL_Event;

namespace orlena::shell {

class Host;

/// Runs a launched game in its window: hands it the mouse and the keyboard, and paces its frames.
class EventLoop {
public:
    explicit EventLoop(Host& host);

    /// Takes the input, steps, draws and sleeps until the next frame is due. While the window is minimised
    /// it only waits for an event. False once the player has closed the window.
    bool runFrame();

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void followTextFocus();
    void sleepUntilDue();
    platform::Viewport viewport() const;
    /// From the desktop's units within the window to the design area.
    platform::Vec2 toDesign(int x, int y) const;

    Host& host_;
    Clock::time_point lastStep_ = Clock::now();
    Clock::time_point due_ = lastStep_;
    bool touching_ = false;
    bool closed_ = false;
};

}  // namespace orlena::shell
