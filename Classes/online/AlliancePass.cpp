/*
 * Adds a digits box to a dialog and keeps what was entered for the handler that sends it.
 */
#include "online/AlliancePass.h"

#include "online/Controls.h"

namespace orlena {

bool AlliancePass::init() {
    // The base has to go first, because the box is added to its panel.
    if (!Modal::init()) return false;
    const auto passBox = panel().add(digitsBox(280, "PASS"), {.at = panel().fraction(0.5, 0.35)});
    passBox->onReturn([this](EditBox& box) { setAlliancePass(box.text()); });
    return true;
}

void AlliancePass::setString(std::string text, Align align) {
    Modal::setString(std::move(text), align);
    body().setStyle(body().style().leading(39));
    setStringPosition(panel().fraction(0.5, 1) - Vec2{0, 158});
}

}  // namespace orlena
