/*
 * Moves nodes sideways as tagged actions, so that a new slide or a park ends the one under way.
 */
#include "hub/Slide.h"

namespace orlena {
namespace {

constexpr int slideTag = 1;

}  // namespace

void slide(Node& node, float lane, SlideTiming timing, std::function<void()> onArrival) {
    using namespace act;
    auto steps = listOf(delay(timing.delay), moveTo(timing.seconds, {lane, node.position().y}));
    if (onArrival) steps.push_back(call(std::move(onArrival)));
    // Otherwise both moves would act on the node, and the old arrival would still be called.
    node.stopActions(slideTag);
    node.run(sequence(std::move(steps)), slideTag);
}

void park(Node& node) {
    node.stopActions(slideTag);
    node.setPosition({lane::right, node.position().y});
}

}  // namespace orlena
