#include "online/Controls.h"

#include "framework/XTLayer.h"

namespace orlena {

std::shared_ptr<Button> backButton(std::function<void()> action) {
    constexpr float scale = 0.5F;
    auto sign = button("res/library/back.png", [action = std::move(action)](Button& sender) {
        XTLayer::buttonMotion(sender, scale, SeCue::ORGEL2);
        action();
    });
    sign->set({.scale = scale, .z = 1});
    return sign;
}

void addRule(Node& panel, float y, Color color) {
    constexpr float margin = 20;
    panel.add(line({margin, y}, {panel.width() - margin, y}, 2, color), {.opacity = 64});
}

std::shared_ptr<Label> fittedLabel(std::string text, const TextStyle& style, float width) {
    auto fitted = label(std::move(text), style);
    if (fitted->width() > width) fitted->setScale(width / fitted->width());
    return fitted;
}

std::shared_ptr<EditBox> entryBox(float width, std::size_t length, std::string placeholder,
                                  EditBox::Input input) {
    return editBox({.background = "logo/button99.png",
                    .size = {width, 50},
                    .style = style::heavy(28, {52, 38, 26}),
                    .maxLength = length,
                    .placeholder = std::move(placeholder),
                    .input = input});
}

}  // namespace orlena
