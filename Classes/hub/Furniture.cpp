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
    for (const int edge : {1, 0}) panel.add(sprite(picture), {.at = panel.fraction(0.5, edge), .z = 1});
}

NodePtr addQuestionMark(Node& emptyFrame) {
    using namespace act;
    const auto mark = emptyFrame.add(sprite("res/home/stage/ques.png"),
                                     {.at = emptyFrame.centre() - Vec2{0, 100}, .anchor = Anchor::bottom, .z = 1});
    const Action stretchAndLand = sequence(scaleTo(0.3, 0.8, 1.3), delay(0.4), scaleTo(0.26, 1.3, 0.7));
    mark->run(forever(delay(0.6), scaleTo(0.2, 1.3, 0.7), together(stretchAndLand, jumpBy(0.8, {}, 80, 1)),
                      scaleTo(0.2, 1)));
    return mark;
}

}  // namespace orlena
