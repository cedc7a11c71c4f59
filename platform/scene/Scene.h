#pragma once

#include "platform/scene/Node.h"

namespace platform {

/// A screen or an overlay: a node that covers the design area and whose opacity cascades.
class Layer : public Node {
public:
    Layer();
};

/// The root of what the director runs.
class Scene : public Node {};

using ScenePtr = std::shared_ptr<Scene>;

/// A scene that holds `layer`, or nothing when that is null.
ScenePtr sceneOf(NodePtr layer);

}  // namespace platform
