#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Geometry.h"

struct SDL_Window;

namespace platform {

/// A surface that OpenGL can draw on. There is one at a time.
class Window {
public:
    enum class Kind { desktop, offscreen };

    /// The bits of each buffer, and the samples a pixel.
    struct Format {
        int red, green, blue, alpha, depth, stencil, multisampling;
    };

    /// A desktop window given no size takes the largest portrait one that suits the display. Throws
    /// `std::runtime_error`, with a line fit for the player, when there is no display.
    Window(Kind kind, const std::string& title, std::optional<Size> size, const Format& format = {8, 8, 8});

    SDL_Window* handle() const { return window_.get(); }

    /// In pixels, of which a dense display has several to each unit that the desktop measures in.
    Size pixels() const;
    float pixelsPerUnit() const;

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::shared_ptr<SDL_Window> window_;
};

}  // namespace platform
