/*
 * Runs actions on nodes and steps the runtime at sixty frames a second, then checks where a node
 * stands and which notes were heard. Times in the tests are therefore sums of frames, and expected
 * values follow from how far an action has come by then.
 */
#include "tests/platform/scene/SceneTest.h"

namespace platform {
namespace {

using namespace act;
using testing::ElementsAre;
using testing::IsEmpty;

class Actions : public SceneTest {
protected:
    NodePtr node = scene->add(layout());
};

TEST_F(Actions, WaitForARunningSceneAndStartFromThePresentValue) {
    const NodePtr late = layout();
    late->run(sequence(delay(0.5), fadeTo(1, 200)));
    wait(2);
    EXPECT_EQ(late->opacity(), 255);

    scene->add(late);
    wait(0.25);
    // Set during the delay. The fade begins at half a second and is halfway through at one, so it
    // gives 150 between 100 and 200.
    late->setOpacity(100);
    wait(0.75);
    EXPECT_NEAR(late->opacity(), 150, 0.01);
}

TEST_F(Actions, HandLeftoverTimeOnAndTakeANegativeWaitAsNone) {
    // A frame is longer than two of these moves. Starting only one per frame would reach 60 × 7 =
    // 420 instead of 1000.
    node->run(sequence(delay(-3), forever(moveBy(0.007, {7, 0}))));
    wait(1);
    EXPECT_NEAR(node->position().x, 1000, 0.1);
}

TEST_F(Actions, RemovalRunsItsOwnInstantStepsAndCancelsTheRest) {
    const std::weak_ptr<Node> weak = node;
    // The sequence was started first, so at 0.1 seconds it removes the node before the sibling and
    // the child, due at the same moment, get their turn.
    node->run(sequence(delay(0.1), removeSelf(), noting("instant"), delay(0.1), noting("timed")));
    node->after(0.1, note("sibling"));
    node->add(layout())->after(0.1, note("child"));
    // Gives up the fixture's own hold, so that the node can expire once the scene drops it.
    node.reset();
    wait(1);
    EXPECT_THAT(heard, ElementsAre("instant"));
    EXPECT_TRUE(weak.expired());
}

TEST_F(Actions, RelativeMovesAddUpAndTheLaterMoveToAPointSteers) {
    node->run(moveBy(1, {100, 0}));
    node->run(moveBy(0.5, {10, 20}));
    wait(1);
    EXPECT_THAT(node->position(), IsAt(110, 20));

    // Still has 1.5 seconds to go when the second move starts. It must run to its end and call the
    // note without pulling the node away from the origin.
    node->run(sequence(moveTo(2, {500, 500}), noting("older went on")));
    wait(0.5);
    node->run(moveTo(0.5, {0, 0}));
    wait(1.5);
    EXPECT_THAT(node->position(), IsAt(0, 0));
    EXPECT_THAT(heard, ElementsAre("older went on"));
}

TEST_F(Actions, FollowTheirPaths) {
    struct Case {
        const char* name;
        Action action;
        Vec2 afterAQuarter;
    };
    // At t = 0.25 two hops are at the top of the first, and one dip is at 4 × -40 × 0.25 × 0.75 =
    // -30. The easings give 0.25^0.5 = 0.5, 0.25^2 = 0.0625 and (1 - cos 45°) / 2 = 0.14645. The
    // curve gives 100 × t³ across and 3 × 0.75 × t² × 64 = 9 up.
    const Case cases[] = {
        {"two hops", jumpTo(1, {100, 0}, 30, 2), {25, 30}},
        {"a dip", jumpBy(1, {100, 0}, -40, 1), {25, -30}},
        {"ease in", easeIn(0.5, moveTo(1, {100, 0})), {50, 0}},
        {"ease out", easeOut(0.5, moveTo(1, {100, 0})), {6.25, 0}},
        {"sine", sineInOut(together(moveTo(1, {100, 0}), fadeOut(0.5))), {14.645, 0}},
        {"curve", curveTo(1, {0, 0}, {0, 64}, {100, 0}), {1.5625, 9}},
        {"repeat", repeat(4, moveBy(0.25, {25, 0})), {25, 0}},
    };
    for (const auto& [name, action, expected] : cases) {
        SCOPED_TRACE(name);
        node->setPosition({});
        node->run(action);
        wait(0.25);
        EXPECT_THAT(node->position(), IsAt(expected.x, expected.y));
        wait(0.75);
        EXPECT_THAT(node->position(), IsAt(100, 0));
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(Actions, ACallUnderAFlatEasingRunsOnce) {
    // The first frame already eases to about 0.9996, so for a whole second the progress creeps
    // along just short of the call at the end.
    node->run(easeIn(0.0001, sequence(delay(1), noting("once"))));
    wait(2);
    EXPECT_THAT(heard, ElementsAre("once"));
}

TEST_F(Actions, StopByTagAndFromWithin) {
    node->run(sequence(delay(1), noting("tagged")), 7);
    // Stops the loop from inside its own step, so three seconds bring one note and not six.
    node->run(forever(delay(0.5), noting("loop"), call([](Node& self) { self.stopActions(); })));
    node->stopActions(7);
    wait(3);
    EXPECT_THAT(heard, ElementsAre("loop"));
}

TEST_F(Actions, NeverSeeAStallOrTheBackground) {
    node->after(1, note("due"));
    // A single step of thirty seconds must count for less than the one second the callback waits.
    runtime.step(30);
    director.pause();
    wait(5);
    director.resume();
    EXPECT_THAT(heard, IsEmpty());
    wait(1);
    EXPECT_THAT(heard, ElementsAre("due"));
}

}  // namespace
}  // namespace platform
