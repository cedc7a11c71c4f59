#pragma once

#include "platform/animation/Track.h"
#include "platform/base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A cut-out figure: parts from a few atlases, hung on bones that move in one loop. Its animations share that
/// loop and differ in the parts they show, so one can take over from another in mid-motion.
///
/// A project file is text, a record to a line. Positions are points from between the feet, y upwards.
///
///     figure 1
///     atlas PICTURE
///     timing FRAMES_PER_SECOND FRAMES
///     animation NAME
///     bone NAME PARENT|- PIVOT_X PIVOT_Y
///     track BONE x|y|turn|lean|scaleX|scaleY|opacity FRAME VALUE ...
///     part NAME BONE ANIMATION|* LEFT TOP WIDTH HEIGHT X Y WIDTH HEIGHT
///     end
///
/// A name is declared before it is used. Parts come from back to front, each with its pixels in the atlas
/// that was named last and then its place on the figure at rest.
struct Project {
    /// How a bone has moved from rest, about its pivot. Angles are degrees, clockwise.
    struct Motion {
        float x = 0;
        float y = 0;
        float turn = 0;
        float lean = 0;  ///< a shear that keeps level lines level, as in hanging cloth
        float scaleX = 1;
        float scaleY = 1;
        float opacity = 1;
    };

    struct Channel {
        float Motion::*target;
        Track track;
    };

    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        Vec2 pivot;
        std::vector<Channel> channels;
    };

    struct Part {
        std::string name;
        std::size_t bone = 0;
        std::string animation;  ///< the only one that shows it; empty for all
        std::size_t atlas = 0;
        Rect source;
        Rect place;

        bool belongsTo(std::string_view playing) const { return animation.empty() || animation == playing; }
    };

    /// Where a bone and all its parents have taken its parts.
    struct Pose {
        Transform transform;
        float opacity = 1;
    };

    std::vector<std::string> atlases;
    int frameRate = 0;
    int length = 0;
    std::vector<std::string> animations;
    std::vector<Bone> bones;
    std::vector<Part> parts;

    /// None when the text is damaged or cut short.
    static std::optional<Project> parse(std::string_view text);

    bool hasAnimation(std::string_view name) const;

    /// One pose for each bone.
    std::vector<Pose> posesAt(float frame) const;
};

}  // namespace platform
