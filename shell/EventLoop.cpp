/*
 * Feeds SDL's events to the director as touches, wheel turns and text, and steps, draws and paces
 * a launched game. A frame empties the event queue first, so that its step already sees the newest
 * input, and ends by sleeping until the next is due. Mouse positions go from window units through
 * pixels to the design area, and the place of the edited box goes the other way. The host must
 * have launched its game before the first frame, since a window event may be passed on to its
 * application.
 */
#include "shell/EventLoop.h"

#include <SDL.h>

#include <thread>

#include "platform/scene/EditBox.h"
#include "shell/Host.h"

namespace orlena::shell {
using namespace platform;

namespace {

void handleKeyboard(const SDL_Event& event, EditBox& box) {
    switch (event.type) {
        case SDL_TEXTINPUT: box.insert(event.text.text); break;
        case SDL_TEXTEDITING: box.compose(event.edit.text); break;
        // A composition too long for the fixed buffer of the plain event comes in this one, on the
        // heap; `handle` frees it.
        case SDL_TEXTEDITING_EXT: box.compose(event.editExt.text); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) box.backspace();
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                box.pressEnter();
            break;
        default: break;
    }
}

}  // namespace

EventLoop::EventLoop(Host& host) : host_(host) {
    followTextFocus();
}

bool EventLoop::runFrame() {
    if (host_.inBackground()) {
        // With null the event stays in the queue for the loop below. The clock starts afresh, so
        // that the time away does not come as one huge step.
        SDL_WaitEvent(nullptr);
        lastStep_ = Clock::now();
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
    if (closed_ || host_.inBackground()) return !closed_;

    const auto now = Clock::now();
    host_.step(std::chrono::duration<float>(now - std::exchange(lastStep_, now)).count());
    followTextFocus();
    host_.draw();
    host_.renderer().present();
    sleepUntilDue();
    return true;
}

/// With vsync at the frame rate, presenting has already used the time up. A late frame is not made up for.
void EventLoop::sleepUntilDue() {
    constexpr std::chrono::duration<float> interval(Application::frameInterval);
    // With an interval of 16 ms and a frame due at 100, one done by 110 sleeps until 116, while
    // one done at 130 moves the due time to 130 and does not sleep.
    due_ = std::max(due_ + std::chrono::round<Clock::duration>(interval), Clock::now());
    std::this_thread::sleep_until(due_);
}

void EventLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT) {
        constexpr Uint32 outOfSight = SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
        host_.setInBackground((SDL_GetWindowFlags(host_.window().handle()) & outOfSight) != 0);
    }
    handleMouse(event);
    if (const auto box = service<Director>().editing()) handleKeyboard(event, *box);
    // Freed here because the text must go even when no box has the focus.
    if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
}

void EventLoop::handleMouse(const SDL_Event& event) {
    auto& director = service<Director>();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // What waits outside the design area to slide in cannot be pressed through the black margin.
                const Vec2 point = toDesign(event.button.x, event.button.y);
                touching_ = Rect{{}, director.designSize()}.contains(point);
                if (touching_) director.touchBegan(point);
            }
            break;
        case SDL_MOUSEMOTION:
            if (touching_) director.touchMoved(toDesign(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // Clearing the flag in the same test drops a release whose press fell in the margin.
            if (event.button.button == SDL_BUTTON_LEFT && std::exchange(touching_, false)) {
                director.touchEnded(toDesign(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            director.wheel(toDesign(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        default: break;
    }
}

/// The input method is on only while a box has the focus, and shows its candidates beside that box.
void EventLoop::followTextFocus() {
    const auto box = service<Director>().editing();
    const bool active = SDL_IsTextInputActive() == SDL_TRUE;
    if (!box) {
        if (active) SDL_StopTextInput();
        return;
    }
    if (!active) SDL_StartTextInput();

    // The box's corners are taken to pixels, then to the units that SDL expects: at 2 pixels per
    // unit, 300 pixels become 150.
    const Rect pixels = (viewport().toPixels() * box->toWorld()).bounds({{}, box->size()});
    const auto units = [&](float value) { return static_cast<int>(value / host_.window().pixelsPerUnit()); };
    const SDL_Rect area{units(pixels.origin.x), units(pixels.origin.y), units(pixels.size.width),
                        units(pixels.size.height)};
    SDL_SetTextInputRect(&area);
}

Viewport EventLoop::viewport() const {
    return {service<Director>().designSize(), host_.window().pixels()};
}

Vec2 EventLoop::toDesign(int x, int y) const {
    return viewport().toDesign(Vec2{x, y} * host_.window().pixelsPerUnit());
}

}  // namespace orlena::shell
