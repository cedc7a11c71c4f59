#pragma once

#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace orlena::driver {

/// Where the layout frame's lower left corner lies in the design area.
platform::Vec2 frameOrigin();

/// A picture, text or character that is not hidden. Its figures are as displayed, in points of the frame.
struct ScreenNode {
    enum class Kind { picture, text, character };

    Kind kind = Kind::picture;
    /// The picture's path, the text itself, or the character's project.
    std::string name;
    std::string animation;
    /// The centre of its box; for a character, between the feet.
    platform::Vec2 at;
    platform::Size size;
    int opacity = 0;
    /// Whether it is the picture of an enabled button.
    bool button = false;
    std::weak_ptr<platform::Node> node;

    /// Whether it is not transparent and has its centre within the design area.
    bool inSight() const;
};

/// What is on screen at one moment.
struct Screen {
    /// The class name of the running screen; during a fade, of the new one.
    std::string scene;
    bool changing = false;
    /// The class names of the layers on it, the frontmost last.
    std::vector<std::string> overlays;
    /// In drawing order, including those that are transparent or outside the frame.
    std::vector<ScreenNode> nodes;

    /// Looks at the running game.
    static Screen current();
};

}  // namespace orlena::driver
