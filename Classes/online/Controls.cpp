/*
 * Builds small widgets in one common look. The functions that return a pointer leave it to the
 * caller to add and place the widget, while those that take a panel add to it themselves and
 * reckon positions from its size, so they fit panels of other sizes.
 */
#include "online/Controls.h"

#include "framework/XTLayer.h"

namespace orlena {

std::shared_ptr<Button> backButton(std::function<void()> action) {
    auto sign = button("res/library/back.png", [action = std::move(action)](Button& sender) {
        XTLayer::buttonMotion(sender, signScale, SeCue::ORGEL2);
        action();
    });
    sign->set({.scale = signScale, .z = 1});
    return sign;
}

// Unlike `backButton`, this plays no motion or sound; the handler has to do that, as the one in
// `AllianceSearch::init` does.
std::shared_ptr<Button> signButton(std::string caption, Button::Handler action) {
    auto sign =
        captioned(button("res/dialog/yes.png", std::move(action)), std::move(caption), style::heavy(54));
    sign->set({.scale = signScale, .z = 1});
    return sign;
}

void showReady(Button& sign, bool ready) {
    // Only the look changes. A dimmed sign still calls its handler, which must check for itself
    // whether it may act.
    sign.set({.opacity = ready ? 255 : 64, .cascade = true});
}

void addHeading(Node& panel, std::string text) {
    panel.add(label(std::move(text), style::heavy(34, ink::ivory)),
              {.at = panel.fraction(0.5, 1) - Vec2{0, 35}});
}

void addRule(Node& panel, float y, Color color) {
    constexpr float margin = 20;
    panel.add(line({margin, y}, {panel.width() - margin, y}, 2, color), {.opacity = 64});
}

std::shared_ptr<Label> fittedLabel(std::string text, const TextStyle& style, float width) {
    auto fitted = label(std::move(text), style);
    // A text 440 wide in a width of 220 gets the scale 0.5; one that fits already keeps its own.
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
                    .placeholderColor = color::black,
                    .input = input});
}

std::shared_ptr<EditBox> digitsBox(float width, std::string placeholder) {
    return entryBox(width, 4, std::move(placeholder), EditBox::Input::digits);
}

}  // namespace orlena
