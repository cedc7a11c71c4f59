#include "platform/render/Window.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/render/Sdl.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded. Unloaded, it leaves its own tables behind, and they would be reported as
/// our leaks.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// The sanitizer's guess at the size of the graphics driver's thread-local storage can crash its leak check.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// SDL never frees the error that it gets from a desktop without a message bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}
#endif

namespace platform {
namespace {

constexpr float portraitWidthPerHeight = 9.0F / 16;

Size sizeForDisplay() {
    constexpr float shareOfDisplay = 0.9F;  // Leaves room for the title bar.
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float height = std::min<float>(usable.h, usable.w / portraitWidthPerHeight) * shareOfDisplay;
    // Whole multiples of 9 by 16, which the design area fills without margins.
    const float evenHeight = std::max(std::floor(height / 16), 1.0F) * 16;
    return {evenHeight * portraitWidthPerHeight, evenHeight};
}

}  // namespace

Window::Video::Video(Kind kind) {
    if (kind == Kind::offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to choose, SDL settles for a window that nobody can see. Its Wayland driver is tried only
        // where a compositor is announced, since it complains aloud elsewhere.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("there is no display to draw on ({})", SDL_GetError()));
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind, const std::string& title, std::optional<Size> size, const Format& format)
    : video_(kind) {
    const auto [width, height] = size ? *size : sizeForDisplay();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.multisampling);
    window_ = SdlPointer<SDL_Window>(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(width),
        static_cast<int>(height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw std::runtime_error(fmt::format("cannot open a window ({})", SDL_GetError()));
}

Size Window::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(handle(), &width, &height);
    return {width, height};
}

float Window::pixelsPerUnit() const {
    int width = 1;
    SDL_GetWindowSize(handle(), &width, nullptr);
    return pixels().width / static_cast<float>(width);
}

}  // namespace platform
