#include "platform/scene/Scene.h"

#include "platform/base/Service.h"
#include "platform/scene/Director.h"

namespace platform {

Layer::Layer() {
    setSize(service<Director>().designSize());
    setCascade(true);
}

ScenePtr sceneOf(NodePtr layer) {
    auto scene = std::make_shared<Scene>();
    scene->add(std::move(layer));
    return scene;
}

}  // namespace platform
