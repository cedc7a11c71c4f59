/*
 * Works out each bone's transform and opacity at a frame, combining its own motion with its
 * parent's pose.
 */
#include "platform/animation/Project.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

bool Project::hasAnimation(std::string_view name) const {
    return std::ranges::find(animations, name) != animations.end();
}

std::vector<Project::Pose> Project::posesAt(float frame) const {
    std::vector<Pose> poses;
    poses.reserve(bones.size());
    for (const Bone& bone : bones) {
        Motion motion;
        // A bone without a track for some value keeps the default in `Motion`.
        for (const auto& [target, track] : bone.channels)
            motion.*target = track.valueAt(frame, static_cast<float>(length));

        const float shear = std::tan(motion.lean * std::numbers::pi_v<float> / 180);
        // Leans about the pivot's height: at 45° with the pivot at y = 10, a point at y = 30
        // shifts by 20 and one at y = 10 stays.
        const Transform leaning{{1, 0}, {shear, 1}, {-shear * bone.pivot.y, 0}};
        const Transform placed = Transform::placing(bone.pivot, bone.pivot + Vec2{motion.x, motion.y},
                                                    {motion.scaleX, motion.scaleY}, motion.turn);
        // A parent must precede its children in `bones`, as its pose is read from those already
        // worked out.
        const Pose parent = bone.parent ? poses[*bone.parent] : Pose{};
        poses.push_back({parent.transform * placed * leaning, parent.opacity * motion.opacity});
    }
    return poses;
}

}  // namespace platform
