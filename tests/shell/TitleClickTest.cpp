/*
 * Starts the real program on a virtual display with a saved game, clicks on its window until a log
 * file appears in the data folder, then ends it with SIGTERM and expects status 0.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/storage/PropertyList.h"
#include "tests/shell/Command.h"
#include "tests/shell/VirtualDisplay.h"

namespace {

using namespace platform;

TEST(TheProgram, OpensAWindowWhoseTitleAClickPasses) {
    const VirtualDisplay display;
    const TempFolder data;
    // At this point of the story the title leads to the home room, which pays the daily bonus.
    writeAtomically(data / "settings.plist",
                    formatPropertyList(Dictionary{{"progressNo", 6}, {"change1", true}}));
    ChildProcess game(
        {"sh", "-c",
         fmt::format("exec {} --size 320x569 --data '{}' 2>&1", withAssets("orlena"), data.path().string())});

    // Clicks are repeated for up to two minutes, as the first ones may come before the window
    // exists; their failures are ignored.
    for (int click = 0; click < 240 && !exists(data / "log/log.plist"); ++click) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const Command xdotool("xdotool search --name ^Orlena$ mousemove --window %1 160 300 click 1");
    }
    EXPECT_TRUE(exists(data / "log/log.plist"));
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0);
}

}  // namespace
