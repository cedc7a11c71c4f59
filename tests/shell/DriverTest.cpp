/*
 * Puts the Sampler screen up without a server and works it through the driver's text commands and
 * the helpers of ScreenTest. The results are read in three places: the pixels of a screenshot, the
 * JSON answers, and the counters and texts that the Sampler's callbacks fill in. A test has to
 * start the screen before it sends a command.
 */
#include <gtest/gtest-spi.h>
#include <picojson.h>

#include "tests/shell/Sampler.h"
#include "tests/support/ScreenTest.h"
#include "tools/driver/Commands.h"

namespace orlena {
namespace {

using namespace platform;
using testing::HasSubstr;

struct Curtain : Layer {};

class Driving : public ScreenTest {
protected:
    std::shared_ptr<Sampler> startSampler(std::optional<Size> size = {}) {
        start({.scene = [] { return sceneOf(std::make_shared<Sampler>()); }, .server = "none", .size = size});
        return layer<Sampler>();
    }

    picojson::value ask(std::string_view command) {
        picojson::value answer;
        // The parser returns an error text that is empty on success, so an answer that is not JSON
        // fails here, with its command named.
        EXPECT_EQ(picojson::parse(answer, driver::execute(driver(), command)), "") << command;
        return answer;
    }

    bool accepts(std::string_view command) { return ask(command).get("ok").get<bool>(); }
};

TEST_F(Driving, DrawsTextANineSliceAClippedListAndParticles) {
    startSampler();
    wait(0.5);
    shot("sampler");
    const Image image = driver().screenshot();
    const auto count = [&](const Rect& area, Color color) {
        int found = 0;
        for (int y = static_cast<int>(area.bottom()); y < area.top(); ++y) {
            for (int x = static_cast<int>(area.left()); x < area.right(); ++x) {
                // Points count upwards and image rows downwards: in an image 1138 rows high, y 0
                // is row 1137. Colours must match exactly, so blended edges do not count.
                found += image.colorAt(x, image.height - 1 - y) == color ? 1 : 0;
            }
        }
        return found;
    };

    const Rect heading{{100, 1040}, {440, 60}};
    EXPECT_GT(count(heading, color::white), 2000);
    EXPECT_GT(count(heading, Sampler::style.outlineColor), 1000);
    // Nine rows of 70 do not fit into a height of 250, so one is cut at the lower edge: blue in
    // the lowest line, none in the 60 points below.
    EXPECT_GT(count({Sampler::listArea.origin, {50, 1}}, color::blue), 0);
    EXPECT_EQ(count({Sampler::listArea.origin - Vec2{0, 60}, {400, 60}}, color::blue), 0);
    // The area has 10000 points, so more than 1000 of them must be covered by particles.
    EXPECT_LT(count({{270, 520}, {100, 100}}, Sampler::backdrop), 9000);
}

TEST_F(Driving, DescribesAndTouchesTheScreenInPointsOfTheFrame) {
    const auto sampler = startSampler(Size{840, 1138});
    // The text has a quotation mark, a line break and an invalid byte, all of which the JSON must
    // carry. The label added after it is invisible, and the tree must still end with this
    // transparent one.
    sampler->add(std::make_shared<Curtain>())->add(label("\"幕\"\n\xFF", Sampler::style), {.opacity = 0});
    sampler->add(label("隠れ", Sampler::style), {.visible = false});

    const picojson::value tree = ask("tree");
    EXPECT_EQ(tree.get("scene").to_str(), "Sampler");
    EXPECT_EQ(tree.get("overlays").serialize(), R"(["Curtain"])");
    EXPECT_EQ(tree.get("nodes").get<picojson::array>().back().get("text").to_str(), "\"幕\"\n\uFFFD");
    EXPECT_THAT(
        driver::execute(driver(), "tree"),
        HasSubstr(
            R"({"picture":"res/dialog/yes.png","x":380,"y":120.5,"opacity":255,"width":170,"height":60,"button":true})"));

    // In this wide window the button is described at 380, not at 480 where it was added. It is 170
    // wide and so reaches from 295 to 465: a tap at 480 misses.
    EXPECT_TRUE(accepts("tap 480 120"));
    EXPECT_EQ(sampler->presses, 0);
    EXPECT_TRUE(accepts("tap 380 120"));
    EXPECT_EQ(sampler->presses, 1);
}

TEST_F(Driving, TypesOnlyIntoAFocusedBoxAndRefusesBadCommands) {
    const auto sampler = startSampler();
    for (const char* command :
         {"", "type a", "enter", "tap 1", "tap 1 2 3", "wait -1", "wait nan", "shot /dev/null/a.png"}) {
        // No box has the focus yet, which is why "type a" and "enter" are refused. The loop must
        // therefore come before the tap on the box.
        EXPECT_FALSE(accepts(command)) << command;
    }
    tap(Sampler::boxAt);
    EXPECT_TRUE(accepts("type 森の 子") && accepts("enter"));
    EXPECT_EQ(sampler->returned, "森の 子");
}

TEST_F(Driving, FailsATestThatMissesAnAssetOrCannotTakeAStep) {
    startSampler();
    EXPECT_THROW(tapText("いいえ"), std::runtime_error);
    EXPECT_THROW(waitForOverlay("Curtain"), std::runtime_error);
    sprite("absent.png");
    // A missing picture does not throw when it is asked for; quit() reports it as a failure, which
    // this macro catches and expects.
    EXPECT_NONFATAL_FAILURE(quit(), "absent.png");
}

}  // namespace
}  // namespace orlena
