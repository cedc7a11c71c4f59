/*
 * Provides the screen and the fixture that other screen tests build on. The screen turns each
 * gesture and each finished video into a word in one list; the fixture starts a program showing
 * that screen, reads the list and opens overlays on top of it.
 */
#pragma once

#include "framework/RewardedLayer.h"
#include "framework/Startup.h"
#include "tests/support/ScreenTest.h"

namespace orlena {

/// A screen that only notes what happens to it.
class BlankScreen : public RewardedLayer {
public:
    bool init() {
        prepareSound();
        registerCharacters();
        xtTouchEnabled(true);
        listenToAds();
        add(sprite("res/bg/home.jpg"), {.at = frame::centre});
        return true;
    }

    using RewardedLayer::showVideo;
    using XTLayer::marginY;
    using XTLayer::voiceLength;

    std::vector<std::string> events;

protected:
    void xtTapGesture(Vec2 /*point*/) override { events.emplace_back("tap"); }
    void xtDoubleTapGesture(Vec2 /*point*/) override { events.emplace_back("double tap"); }
    void xtLongTapGesture(Vec2 /*point*/) override { events.emplace_back("long tap"); }
    // The direction's numeric value is the index, so these names must keep the order of the
    // enumeration; `at` throws for a value beyond the four.
    void xtSwipeGesture(XTTouchDirection direction, float /*distance*/, float /*speed*/) override {
        events.emplace_back(
            std::array{"LEFT", "RIGHT", "UP", "DOWN"}.at(static_cast<std::size_t>(direction)));
    }
    void onVideoWatched() override { events.emplace_back("watched"); }
};

class BlankScreenTest : public ScreenTest {
protected:
    // Replaces any scene set by the caller; the other launch options pass through unchanged.
    void startBlank(Launch launch = {}) {
        launch.scene = [] { return sceneOf(make<BlankScreen>()); };
        start(launch);
    }

    static BlankScreen& blank() { return *layer<BlankScreen>(); }
    static std::vector<std::string> takeEvents() { return std::exchange(blank().events, {}); }
    /// A callback, for any arguments, that notes `event`.
    static auto note(const char* event) {
        // Looks up the screen when it is called, not when it is made. Only the pointer is kept, so
        // `event` must be a literal or outlive the callback.
        return [event](auto&&...) { blank().events.emplace_back(event); };
    }

    template <class T>
    T& open(std::shared_ptr<T> overlay) {
        // The reference returned below stays valid only while the scene still holds the overlay.
        blank().popIn(overlay, 10);
        wait(0.3);
        return *overlay;
    }
};

}  // namespace orlena
