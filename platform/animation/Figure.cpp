/*
 * Plays one animation of a shared project by advancing a fractional frame and drawing the parts at
 * the poses for it. `play` sets the frame and the loop count and turns updating on; `update` turns
 * it off when the last loop ends. Without a project, `play` and `draw` return at once.
 */
#include "platform/animation/Figure.h"

#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Project.h"
#include "platform/base/Service.h"
#include "platform/render/Renderer.h"

namespace platform {

Figure::Figure(std::string_view project)
    : projectName_(project), project_(service<AnimationLibrary>().find(project)) {
    setIgnoresInheritedOpacity(true);
    if (!project_) return;
    // Kept in the project's order, since each part names its atlas by index.
    for (const auto& atlas : project_->atlases) atlases_.push_back(service<PictureCache>().find(atlas));
    animation_ = project_->animations.front();
}

void Figure::play(std::string_view animation, int loops, int startFrame) {
    if (!project_ || !project_->hasAnimation(animation)) return;
    animation_ = animation;
    // The remainder keeps the sign: with a length of 30, a start at -5 gives -5 and then 25.
    frame_ = startFrame % project_->length;
    if (frame_ < 0) frame_ += project_->length;
    loopsLeft_ = loops > 0 ? std::optional{loops} : std::nullopt;
    setUpdating(true);
}

void Figure::setPartVisible(std::string_view part, bool visible) {
    if (visible) {
        hiddenParts_.erase(std::string{part});
    } else {
        hiddenParts_.emplace(part);
    }
}

void Figure::update(float seconds) {
    frame_ += static_cast<double>(seconds) * project_->frameRate;
    // One long step may wrap more than once, and each wrap uses up a loop: with a length of 30,
    // frame 65 wraps twice to 5. The last loop holds the final frame, 29, instead of wrapping.
    for (; frame_ >= project_->length; frame_ -= project_->length) {
        if (loopsLeft_ && --*loopsLeft_ == 0) {
            frame_ = project_->length - 1;
            return setUpdating(false);
        }
    }
}

void Figure::draw(Renderer& renderer, const Transform& transform, float alpha) {
    if (!project_) return;
    // The mirror is on the right, so it acts in the figure's own space, before the node is placed.
    const Transform facing = flipped_ ? transform * Transform{{-1, 0}, {0, 1}, {}} : transform;
    const auto poses = project_->posesAt(static_cast<float>(frame_));

    // Fading each part by itself would show the parts behind through those in front.
    const bool fading = alpha < 1;
    if (fading) renderer.beginGroup(renderer.visibleArea());
    for (const auto& part : project_->parts) {
        const auto& atlas = atlases_[part.atlas];
        if (!atlas || !part.belongsTo(animation_) || !partVisible(part.name)) continue;
        const auto& pose = poses[part.bone];
        // `alpha` is left out here because the group applies it once to the whole figure.
        renderer.drawPicture(*atlas, part.source, part.place, facing * pose.transform,
                             {color(), pose.opacity});
    }
    if (fading) renderer.endGroup(alpha);
}

std::shared_ptr<Figure> figure(std::string_view project, std::string_view animation) {
    auto node = std::make_shared<Figure>(project);
    node->play(animation);
    return node;
}

}  // namespace platform
