/*
 * Passes scene changes to the `Director`, using maker functions that the application registers
 * beforehand. `follow` stores what was earned and calls `to`, which picks the function for the
 * kind of destination; all of these meet in `change`. The state they share is the set of makers
 * and `BridgeData`.
 */
#include "framework/SceneFlow.h"

#include "framework/XTLayer.h"
#include "platform/scene/Director.h"

namespace orlena::flow {
namespace {

Makers& makers() {
    static Makers current;
    return current;
}

template <class Maker, class... Args>
bool change(double seconds, const Maker& maker, Args... args) {
    // An empty maker, as before `setMakers`, gives false and no change. The lambda refers to this
    // call's arguments, so it must not be kept.
    return maker && service<Director>().changeScene(seconds, [&] { return maker(args...); });
}

}  // namespace

void setMakers(Makers newMakers) {
    makers() = std::move(newMakers);
}

bool changing() {
    return service<Director>().changing();
}

bool toHub(double seconds) {
    return change(seconds, makers().hub);
}

bool toPlay(double seconds) {
    return change(seconds, makers().play);
}

bool toTutorial(int number, bool fromStory, double seconds) {
    return change(seconds, makers().tutorial, number, fromStory);
}

bool toStory(int number, bool fromStory, double seconds) {
    return change(seconds, makers().story, number, fromStory);
}

bool toEditor(double seconds) {
    return change(seconds, makers().editor);
}

bool to(Destination destination, double seconds) {
    // Asked before `select`, so that a refused change leaves the selected stage alone.
    if (changing()) return false;
    switch (destination.kind) {
        case Destination::Kind::story: return toStory(destination.number, true, seconds);
        case Destination::Kind::tutorial: return toTutorial(destination.number, true, seconds);
        case Destination::Kind::chapter:
            BridgeData::sharedData()->select(firstStageOf(destination.number));
            return toPlay(seconds);
        case Destination::Kind::hub: break;
    }
    return toHub(seconds);
}

bool follow(const Handover& handover) {
    // Likewise, a second call during the fade must not store progress.
    if (changing()) return false;
    if (handover.progress) XTLayer::setProgressNo(*handover.progress);
    if (handover.passesTitle) BridgeData::sharedData()->titlePass = true;
    return to(handover.next, handover.fade);
}

}  // namespace orlena::flow
