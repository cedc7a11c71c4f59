#pragma once

#include <fmt/core.h>

#include "framework/BridgeData.h"
#include "hub/Home.h"
#include "tests/support/PlayTest.h"

namespace orlena {

/// Tests of the hub, most of which begin in the home room with the title behind them.
class HubTest : public PlayTest {
protected:
    static constexpr int music = 0;
    static constexpr int effects = 1;
    static constexpr int voices = 2;
    static constexpr Vec2 nothingToPress{320, 600};
    static constexpr const char* back = "res/library/back.png";

    /// Starts as if back from another scene, and lets it settle for `settle` seconds.
    void enterHub(int progress, Launch launch = {}, double settle = 0.5) {
        launch.settings.insert({{"progressNo", progress}, {"change1", true}, {"ex_tips", true}});
        launch.scene = [] {
            shared().titlePass = true;
            return Home::scene();
        };
        start(launch);
        wait(settle);
    }

    void waitForTitle() {
        waitUntil([] { return hasPicture("res/home/start.png"); });
    }

    /// Without waiting for anything to slide.
    void pressRoom(Room room) { tap(roomButtonX(room), 43); }
    void goTo(Room room) {
        pressRoom(room);
        wait(0.7);
    }
    /// Taps a picture and lets what follows settle.
    void press(std::string_view picture, Caller caller = Caller::current()) {
        tapPicture(picture, caller);
        wait(0.7);
    }
    void pressText(std::string_view text, Caller caller = Caller::current()) {
        tapText(text, caller);
        wait(0.7);
    }

    /// How many there are, in sight or not.
    static int countOf(std::string_view name) {
        return static_cast<int>(std::ranges::count(screen().nodes, name, &ScreenNode::name));
    }
    /// The characters that are not transparent. Their feet may be below the window.
    static std::vector<ScreenNode> figures() {
        auto nodes = screen().nodes;
        std::erase_if(nodes, [](const ScreenNode& node) {
            return node.kind != ScreenNode::Kind::character || node.opacity == 0;
        });
        return nodes;
    }
    static bool showsDialog(std::string_view category, int no) {
        return hasOverlay("Modal") && hasText(Kavel::createModalString(category, no).second);
    }
    static BridgeData& shared() { return *BridgeData::sharedData(); }
};

}  // namespace orlena
