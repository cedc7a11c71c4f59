/*
 * Sends mouse and keyboard input from outside to a real window and checks that it reaches the
 * right part of the Sampler screen. Nothing happens between frames, so each test sends its input
 * with xdotool and then runs the event loop until the effect shows.
 */
#include <gtest/gtest.h>

#include "shell/EventLoop.h"
#include "shell/Host.h"
#include "tests/shell/Command.h"
#include "tests/shell/Sampler.h"
#include "tests/shell/VirtualDisplay.h"

namespace orlena::shell {
namespace {

using namespace platform;

/// The real window and event loop, on a display whose mouse and keyboard xdotool moves.
class RealWindow : public testing::Test {
protected:
    RealWindow() {
        host.launch([this] { return sceneOf(sampler = std::make_shared<Sampler>()); });
        loop.emplace(host);
    }

    /// "%1" in `arguments` stands for the window.
    static void xdotool(const std::string& arguments) {
        const Command run("xdotool search --name ^Orlena$ " + arguments);
        ASSERT_EQ(run.status, 0) << run.errors;
    }

    bool runUntil(const std::function<bool()>& condition) {
        // Gives up after 600 frames, so an input that never arrives fails the test instead of
        // hanging it.
        for (int frame = 0; frame < 600 && !condition(); ++frame) loop->runFrame();
        return condition();
    }

    // Must come before the host, whose window opens on the display named here. Members are
    // destroyed in reverse, so the window is gone before its X server ends.
    VirtualDisplay display;
    TempFolder data;
    Host host{{data.path(), ORLENA_ASSET_DIR, noServer, Size{320, 569}}, {}, Window::Kind::desktop};
    std::shared_ptr<Sampler> sampler;
    std::optional<EventLoop> loop;
};

TEST_F(RealWindow, TakesClicksWhereItDrawsAfterBeingResized) {
    xdotool("windowmove %1 0 0 windowsize %1 1000 854");
    ASSERT_TRUE(runUntil([&] { return host.renderer().viewport().pixels() == Size{1000, 854}; }));

    // Three quarters of a pixel to the point, behind a margin of 260 pixels.
    xdotool("mousemove --window %1 620 764 click 3 click 1");
    // Pixel 620 is point (620 - 260) / 0.75 = 480, and 90 pixels above the lower edge is point
    // 120: the middle of the button. The right click sent first must not count.
    EXPECT_TRUE(runUntil([&] { return sampler->presses == 1; }));
    host.draw();
    const Image image = host.renderer().capture();
    EXPECT_EQ(image.colorAt(258, 764), color::black);
    EXPECT_EQ(image.colorAt(262, 764), Sampler::backdrop);
    EXPECT_NE(image.colorAt(620, 764), Sampler::backdrop);

    // Button 5 is the wheel turned down. The spot is point 320, 365, inside the list.
    xdotool("mousemove --window %1 500 580 click 5");
    EXPECT_TRUE(runUntil([&] { return sampler->list->offset() > 0; }));
    EXPECT_EQ(sampler->presses, 1);
}

TEST_F(RealWindow, TypesIntoTheBoxThatWasClicked) {
    // At half a pixel to the point, 90 is point 180 and the 60 pixels left below 509 are point
    // 120, the middle of the box.
    xdotool("windowfocus %1 mousemove --window %1 90 509 click 1");
    ASSERT_TRUE(runUntil([] { return service<Director>().editing() != nullptr; }));
    // BackSpace takes away the second z, which leaves "rez" before the u.
    xdotool("key r e z z BackSpace u Return");
    EXPECT_TRUE(runUntil([&] { return !sampler->returned.empty(); }));
    EXPECT_EQ(sampler->returned, "rezu");
}

TEST_F(RealWindow, IsInTheBackgroundWhileOutOfSight) {
    xdotool("windowunmap %1");
    ASSERT_TRUE(runUntil([&] { return host.inBackground(); }));
    xdotool("windowmap %1");
    EXPECT_TRUE(runUntil([&] { return !host.inBackground(); }));
}

}  // namespace
}  // namespace orlena::shell
