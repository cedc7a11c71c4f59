/*
 * Lays the number buttons out in two corner fans and keeps the player's choice. A press on a
 * usable button goes to press, which records the number for chosen(), moves the ring and counts
 * presses of the eraser. Both init and moveToGrip take their positions from placeOf, so the layout
 * is the same however a hand was set.
 */
#include "play/NumberPad.h"

#include "framework/Widgets.h"
#include "framework/XTLayer.h"
#include "rules/Move.h"

namespace orlena {
namespace {

constexpr float buttonScale = 0.55F;
constexpr double cursorHop = 0.12;
constexpr int pressesToWipe = 3;

/// A large button in the corner and three small ones around it, measured from that corner.
constexpr std::array<Vec2, NumberPad::firstFarNumber> fan{{{70, 70}, {168, 60}, {146, 146}, {60, 168}}};

/// The hand that holds the phone leaves the other one to play, so the near corner is across from it.
Vec2 placeOf(int number, bool leftHand) {
    // Both fans share these offsets: 5 % 4 = 1 puts the 5 where the 1 stands in its own corner.
    const Vec2 offset = fan[number % fan.size()];
    // For the left hand 0 to 3 stand on the right and 4 to 7 on the left; for the right hand it is
    // the other way round.
    const bool onRight = leftHand == (number < NumberPad::firstFarNumber);
    return {onRight ? frame::width - offset.x : offset.x, offset.y};
}

}  // namespace

bool NumberPad::init(int lv, bool leftHand, std::function<void()> onWipe) {
    onWipe_ = std::move(onWipe);
    const auto buttons = add(menu());
    for (int number = 0; number < buttonCount; ++number) {
        // The eraser and the 1 work at any `lv`, even 0.
        const bool usable = number <= std::max(lv, 1);
        const auto choose = [this, number, usable](Button&) {
            if (usable) press(number);
        };
        // At an `lv` of 3 the far corner is hidden; at 5 it shows 4 to 7, with 6 and 7 dimmed and
        // deaf to presses.
        numberButtons[number] = buttons->add(button(fmt::format("res/game/select{}.png", number), choose),
                                             {.at = placeOf(number, leftHand),
                                              .scale = buttonScale,
                                              .opacity = usable ? 255 : 64,
                                              .visible = number < firstFarNumber || lv >= firstFarNumber});
    }

    selectCursor = add(selectionRing(), {.at = placeOf(1, leftHand), .scale = buttonScale});
    if (lv > 1 && lv < buttonCount) {
        selectNumber = lv;
        moveCursor(cursorHop, placeOf(lv, leftHand));
    }
    return true;
}

void NumberPad::press(int number) {
    XTLayer::buttonMotion(*numberButtons[number], buttonScale, SeCue::CLICK1);
    selectNumber = number;
    moveCursor(cursorHop, numberButtons[number]->position());

    // Any other number breaks the run, and a wipe starts it afresh.
    eraserPressCount = number == eraser ? eraserPressCount + 1 : 0;
    if (eraserPressCount < pressesToWipe) return;
    eraserPressCount = 0;
    if (onWipe_) onWipe_();
}

void NumberPad::moveToGrip(bool leftHand) {
    constexpr double seconds = 0.3;
    for (int number = 0; number < buttonCount; ++number) {
        numberButtons[number]->run(act::moveTo(seconds, placeOf(number, leftHand)));
    }
    // The goal comes from placeOf because the button itself has only just set off.
    moveCursor(seconds, placeOf(selectNumber, leftHand));
}

void NumberPad::moveCursor(double seconds, Vec2 point) {
    // The size depends on selectNumber, so callers set that first. The eraser and the 4 fill the
    // corners and take the larger ring.
    const bool inCorner = selectNumber % firstFarNumber == 0;
    selectCursor->run(MoveKavel::moveTouch(seconds, point, inCorner ? 0.9 : buttonScale));
}

}  // namespace orlena
