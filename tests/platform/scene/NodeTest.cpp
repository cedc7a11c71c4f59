/*
 * Checks what nodes do as a tree: the order and opacity of a walk, the way from a child's points
 * to the window and back, and callbacks that fall silent when their node leaves the scene. A
 * flower burst must clear itself away. The last test shows advertisements as covers over the scene
 * and collects their outcomes from both listeners in one list.
 */
#include "platform/scene/FlowerBurst.h"
#include "tests/platform/scene/SceneTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Nodes = SceneTest;

TEST_F(Nodes, DrawByZThenInOrderOfAddingWithOpacityMultiplied) {
    const auto parent = scene->add(layout(), {.opacity = 51, .cascade = true});
    const auto front = parent->add(layout(), {.z = 1, .opacity = 0});
    const auto first = parent->add(layout());
    const auto behind = parent->add(layout(), {.z = -1});
    const auto second = parent->add(layout());
    const auto inFront = front->add(layout());
    // Neither this hidden node nor its child may turn up in the walk.
    parent->add(layout(), {.visible = false})->add(layout());

    std::vector<std::pair<Node*, int>> seen;
    parent->walk([&](Node& node, const Transform&, float alpha) {
        seen.emplace_back(&node, std::lround(alpha * 255));
    });
    using testing::Pair;
    // A child with a negative z comes even before its parent. The front node is clear itself but
    // does not cascade, so its child keeps the 51 that comes from the top.
    EXPECT_THAT(seen, ElementsAre(Pair(behind.get(), 51), Pair(parent.get(), 51), Pair(first.get(), 51),
                                  Pair(second.get(), 51), Pair(front.get(), 0), Pair(inFront.get(), 51)));
}

TEST_F(Nodes, MeasureChildrenFromTheLowerLeftAndTurnClockwise) {
    const auto parent = scene->add(container({100, 40}), {.at = Vec2{300, 300}, .scale = 2, .rotation = 90});
    const auto child = parent->add(layout(), {.at = Vec2{100, 20}});
    // The child is 50 points right of the parent's middle. Doubled and turned clockwise, that
    // becomes 100 points down, from (300, 300) to (300, 200).
    EXPECT_THAT(child->toWorld().apply({}), IsAt(300, 200));
    EXPECT_THAT(parent->fromWorld({300, 200}), IsAt(100, 20));
    // A scale of zero cannot be undone, so no point may count as covered.
    parent->setScale(0);
    EXPECT_FALSE(parent->covers({300, 300}));
}

TEST_F(Nodes, DropGuardedCallbacksOnceGone) {
    const auto panel = scene->add(layout());
    auto reply = panel->add(layout())->guarded(note("reply"));
    reply();
    // The test still holds the panel, so it is leaving the scene that silences the callback, not
    // the end of the panel.
    panel->removeFromParent();
    reply();
    EXPECT_THAT(heard, ElementsAre("reply"));
}

TEST_F(Nodes, AFlowerBurstEndsByItself) {
    scene->add(flowerBurst(500, 50, 20));
    wait(0.5);
    EXPECT_EQ(scene->children().size(), 1U);
    wait(1.5);
    EXPECT_THAT(scene->children(), IsEmpty());
}

/// Stands in for a screen that offers a rewarded video.
struct Viewer : AdActionListener, AdVideoListener {
    void onAdAction(AdAction action) override {
        if (action != AdAction::started) events.push_back(static_cast<int>(action));
    }
    void onVideoFinished() override { events.push_back(finished); }
    void onVideoError() override { events.push_back(error); }

    // Marks for the video events, which share one list with the numbers of the ad actions.
    static constexpr int finished = 10;
    static constexpr int error = 11;
    std::vector<int> events;
};

using Advertising = SceneTest;

TEST_F(Advertising, EachShowingEndsInOneEventForWhoeverAskedAndStillLives) {
    Ads& ads = service<Ads>();
    std::function<void()> close;
    const auto card = [&](std::function<void()> given) {
        // Keeps the function that closes the card, so that the test can press close itself.
        close = std::move(given);
        return layout();
    };
    ads.addPlacement("first", AdNetwork::actions, card);
    ads.addPlacement("second", AdNetwork::videos, card);
    auto viewer = std::make_shared<Viewer>();
    ads.setActionListener(viewer);
    ads.setVideoListener(viewer);

    for (const char* placement : {"first", "second"}) {
        ads.show(placement);
        wait(4.9);
        EXPECT_TRUE(director.cover());
        wait(0.2);
        // After 5.1 seconds the showing counts as complete, with one event in spite of this call.
        close();

        ads.show(placement);
        // Closed at once, the showing counts as cancelled, or as an error for a video. The second
        // call and the six seconds after it must add nothing.
        close();
        close();
        wait(6);
    }
    ads.show("unknown");
    wait(0.1);
    EXPECT_THAT(viewer->events, ElementsAre(int(AdAction::ended), int(AdAction::cancelled), Viewer::finished,
                                            Viewer::error, int(AdAction::loadFailed)));

    ads.show("first");
    // Replaces the viewer that asked while its card is still up. The new one must hear nothing of
    // that showing, and the card must go without being closed.
    viewer = std::make_shared<Viewer>();
    ads.setActionListener(viewer);
    wait(6);
    EXPECT_THAT(viewer->events, IsEmpty());
    EXPECT_FALSE(director.cover());
}

}  // namespace
}  // namespace platform
