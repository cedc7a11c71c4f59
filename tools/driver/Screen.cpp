/*
 * Takes a snapshot of the running game by walking the director's scene and then its cover.
 * `identify` picks the nodes worth listing, and the visitor adds their place, size and opacity.
 * Positions have `frameOrigin` subtracted, which the driver adds back to its input, so a listed
 * centre can be tapped as it is.
 */
#include "tools/driver/Screen.h"

#include <cxxabi.h>

#include "framework/Engine.h"
#include "platform/animation/Figure.h"
#include "platform/base/Service.h"
#include "platform/scene/Button.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"

namespace orlena::driver {
using namespace platform;

namespace {

// Names the object's real type, not Node. The demangled text comes from malloc, hence std::free.
// Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
std::string className(const Node& node) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = demangled.get();
    return qualified.substr(qualified.rfind(':') + 1);
}

std::optional<ScreenNode> identify(const Node& node) {
    // A sprite without a picture falls through to the later tests.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite != nullptr && sprite->picture()) {
        const auto* button = dynamic_cast<const Button*>(sprite);
        return ScreenNode{.name = sprite->picture()->name(),
                          .button = button != nullptr && button->enabled()};
    }
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return ScreenNode{ScreenNode::Kind::text, label->text()};
    if (const auto* figure = dynamic_cast<const Figure*>(&node)) {
        return ScreenNode{ScreenNode::Kind::character, figure->project(), figure->animation()};
    }
    return std::nullopt;
}

}  // namespace

Vec2 frameOrigin() {
    // A frame of 640 by 1000 centred in an area of 800 by 1000 starts at (80, 0).
    return service<Director>().designSize().centre() - frame::size.centre();
}

bool ScreenNode::inSight() const {
    return opacity > 0 && Rect{{}, service<Director>().designSize()}.contains(at + frameOrigin());
}

Screen Screen::current() {
    const auto& director = service<Director>();
    Screen screen{.changing = director.changing()};
    // The scene's first child gives the name, and is remembered so that it isn't listed as an
    // overlay of itself.
    const Node* main = nullptr;
    if (director.scene() && !director.scene()->children().empty()) {
        main = director.scene()->children().front().get();
        screen.scene = className(*main);
    }

    const auto visit = [&](Node& node, const Transform& transform, float alpha) {
        if (&node != main && dynamic_cast<const Layer*>(&node) != nullptr)
            screen.overlays.push_back(className(node));
        if (auto shown = identify(node)) {
            const Rect box = transform.bounds({{}, node.size()});
            shown->at = box.centre() - frameOrigin();
            shown->size = box.size;
            // An alpha of 0.5 gives 127.5, rounded to 128.
            shown->opacity = static_cast<int>(std::lround(alpha * 255));
            shown->node = node.weak_from_this();
            screen.nodes.push_back(std::move(*shown));
        }
    };
    // The cover comes second, so its nodes follow the scene's in the lists.
    for (const ScenePtr& scene : {director.scene(), director.cover()}) {
        if (scene) scene->walk(visit);
    }
    return screen;
}

}  // namespace orlena::driver
