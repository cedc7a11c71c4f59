/*
 * Lays a slate cloth with a clock on it over an overlay, and takes it away in one fade before
 * telling the caller.
 */
#include "framework/Load.h"

#include "framework/Widgets.h"

namespace orlena {

std::shared_ptr<Sprite> addClockBackdrop(Node& overlay, int opacity, const NodePtr& caption,
                                         float captionGap) {
    auto cloth = overlay.add(rectangle(frame::backdropSize, {50, 62, 79}),
                             {.at = frame::centre, .opacity = opacity, .cascade = true});
    cloth->add(clockEmblem(caption, captionGap), {.at = cloth->centre() + Vec2{1, 17}});
    return cloth;
}

bool Load::init(Handler onEnd) {
    this->onEnd = std::move(onEnd);
    backdrop =
        addClockBackdrop(*this, 192, label("LOAD DATA", style::plain(font::target, 56, {242, 240, 188})), 49);
    return true;
}

void Load::endLoad() {
    // The handler runs while this layer is still in the tree; removal comes last, since it may
    // drop the last reference to the layer.
    backdrop->run(act::sequence(act::fadeOut(0.6), act::call([this] {
                                    if (onEnd) onEnd(*this);
                                    removeFromParent();
                                })));
}

}  // namespace orlena
