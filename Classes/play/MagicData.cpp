/*
 * Sets the magic circle pulsing and its ring spinning, and tints both to match the cell's special
 * operation. The ring is made in init, so setSpecialData may only be called after that.
 */
#include "play/MagicData.h"

#include "framework/MoveKavel.h"

namespace orlena {
namespace {

Color colorOf(SpecialOp kind) {
    switch (kind) {
        case SpecialOp::FIXED: return color::black;
        case SpecialOp::PLUS: return color::red;
        case SpecialOp::MINUS: return color::blue;
        case SpecialOp::TIMES: return color::green;
        case SpecialOp::DIVIDE: return color::orange;
        case SpecialOp::NONE: break;
    }
    // NONE leaves the switch and ends here, so passing it turns a coloured circle white again.
    return color::white;
}

}  // namespace

bool MagicData::init() {
    // Without its picture the circle still shows its ring.
    setPicture("res/game/magician.png");
    setCascade(true);
    ring = add(sprite("res/game/magician_str.png"), {.at = centre()});
    ring->run(MoveKavel::spin(5.4));
    run(MoveKavel::pulse(2.4, 0, 1.2, 178));
    return true;
}

void MagicData::setSpecialData(SpecialOp kind) {
    setColor(colorOf(kind));
    ring->setColor(colorOf(kind));
}

}  // namespace orlena
