/*
 * Drives up to three scenes: the running one, the outgoing one during the first half of a fade,
 * and a cover on top. Each step advances the fade, steps the busy nodes of every scene and then
 * frees what was dismissed. Input goes to the cover if there is one, otherwise to the scene, and
 * to neither while paused or changing. run, changeScene and setCover cancel the current touch
 * before they swap scenes.
 */
#include "platform/scene/Director.h"

#include "platform/base/Service.h"
#include "platform/render/Renderer.h"
#include "platform/scene/EditBox.h"

namespace platform {
namespace {

constexpr float longestFrame = 0.1F;

}  // namespace

Director::~Director() {
    for (ScenePtr* scene : {&cover_, &outgoing_, &scene_}) dismiss(*scene);
    releaseDismissed();
}

/// The scene stays alive until the end of the frame, since one of its own callbacks may be asking.
void Director::dismiss(ScenePtr& scene) {
    if (!scene) return;
    // Stored before exit() runs, so that the scene still has an owner when its callbacks are
    // called.
    dismissed_.push_back(std::exchange(scene, nullptr));
    dismissed_.back()->exit();
}

void Director::releaseDismissed() {
    dismissed_.clear();
    Node::releaseRemoved();
}

void Director::run(ScenePtr scene) {
    touches_.cancel();
    dismiss(outgoing_);
    dismiss(scene_);
    changing_ = false;
    scene_ = std::move(scene);
    if (!scene_) return;
    scene_->enter();
    scene_->announceTransitionFinished();
}

bool Director::changeScene(double seconds, const std::function<ScenePtr()>& build) {
    if (changing_) return false;
    // Set before build() runs, so that a change requested from inside it is refused.
    changing_ = true;
    ScenePtr next = build();
    if (!next) return changing_ = false;

    touches_.cancel();
    outgoing_ = std::exchange(scene_, std::move(next));
    fadeLength_ = seconds;
    fadeElapsed_ = 0;
    scene_->enter();
    return true;
}

void Director::setCover(ScenePtr cover) {
    touches_.cancel();
    dismiss(cover_);
    cover_ = std::move(cover);
    if (cover_) cover_->enter();
}

void Director::stepScene(const ScenePtr& scene, float seconds) {
    if (!scene) return;
    scene->collectBusy(busy_);
    // The list owns its nodes, so a step may add or remove nodes without upsetting the loop; one
    // removed meanwhile does nothing in its own step.
    for (const auto& node : busy_) node->step(seconds);
    busy_.clear();
}

void Director::stepFade(float seconds) {
    fadeElapsed_ += seconds;
    if (outgoing_ && fadeElapsed_ >= fadeLength_ / 2) {
        dismiss(outgoing_);
        // Freed now rather than at the end of the frame, so that the old scene's hold on its
        // pictures is gone when the cache is trimmed. No node is being stepped yet, as step()
        // calls this first.
        releaseDismissed();
        service<PictureCache>().releaseUnused();
    }
    if (fadeElapsed_ < fadeLength_) return;
    changing_ = false;
    scene_->announceTransitionFinished();
}

void Director::step(float seconds) {
    if (paused_) return;
    seconds = std::clamp(seconds, 0.0F, longestFrame);
    time_ += seconds;
    if (changing_) stepFade(seconds);
    stepScene(outgoing_, seconds);
    stepScene(scene_, seconds);
    stepScene(cover_, seconds);
    releaseDismissed();
}

void Director::draw(Renderer& renderer) {
    if (const ScenePtr& shown = outgoing_ ? outgoing_ : scene_) shown->render(renderer);
    if (changing_ && fadeLength_ > 0) {
        // Rises to 1 at half time and falls back: for a fade of 2 seconds it is 0.5 at 0.5, 1 at 1
        // and 0 at 2. The old scene is dropped at the darkest point.
        const auto darkness = static_cast<float>(1 - std::abs(2 * fadeElapsed_ / fadeLength_ - 1));
        renderer.fillRect({{}, designSize_}, {}, {color::black, darkness});
    }
    if (cover_) cover_->render(renderer);
}

void Director::pause() {
    touches_.cancel();
    paused_ = true;
}

Node* Director::inputRoot() const {
    if (paused_ || changing_) return nullptr;
    return cover_ ? cover_.get() : scene_.get();
}

void Director::touchBegan(Vec2 point) {
    // finish() may run a handler that changes scenes, so inputRoot() is asked again below.
    if (const auto box = editing(); box && inputRoot() != nullptr && !box->covers(point)) box->finish();
    touchStart_ = point;
    if (Node* root = inputRoot()) touches_.begin(*root, {point, point, time_});
}

void Director::touchMoved(Vec2 point) {
    touches_.move({point, touchStart_, time_});
}

void Director::touchEnded(Vec2 point) {
    touches_.end({point, touchStart_, time_});
}

void Director::touchCancelled() {
    touches_.cancel();
}

void Director::wheel(Vec2 point, float notches) {
    if (Node* root = inputRoot()) TouchRouter::wheel(*root, point, notches);
}

std::shared_ptr<EditBox> Director::editing() const {
    auto box = editing_.lock();
    return box && box->running() ? box : nullptr;
}

}  // namespace platform
