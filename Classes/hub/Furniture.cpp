/*
 * Makes a button that plays its motion before it calls its action, and frames a panel with two
 * copies of one picture.
 */
#include "hub/Furniture.h"

#include "framework/XTLayer.h"

namespace orlena {

std::shared_ptr<Button> bouncingButton(std::string_view picture, float scale, std::function<void()> action) {
    auto result = button(picture, [scale, action = std::move(action)](Button& sender) {
        XTLayer::buttonMotion(sender, scale, SeCue::ORGEL1);
        action();
    });
    result->setScale(scale);
    return result;
}

void addBars(Node& panel, std::string_view picture) {
    // Edge 1 is the top of the panel and 0 the bottom. At z 1 the bars lie over children added at
    // 0.
    for (const int edge : {1, 0}) panel.add(sprite(picture), {.at = panel.fraction(0.5, edge), .z = 1});
}

}  // namespace orlena
