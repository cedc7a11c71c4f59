/*
 * Composes the engine's basic actions into motions that a caller hands to a node's `run`. Nothing
 * moves here, and no state is kept between calls.
 */
#include "framework/MoveKavel.h"

namespace orlena {
namespace {

using namespace act;

Action sideways(double secondsEach, std::initializer_list<int> distances) {
    std::vector<Action> moves;
    for (const int distance : distances) moves.push_back(moveBy(secondsEach, {distance, 0}));
    return sequence(std::move(moves));
}

}  // namespace

Action MoveKavel::modalUp(double seconds, Vec2 point) {
    return together(moveTo(seconds, point), fadeIn(seconds));
}

Action MoveKavel::modalDown(double seconds) {
    return together(moveTo(seconds, lowered), fadeOut(seconds));
}

Action MoveKavel::moveTouch(double seconds, Vec2 point, double scale) {
    return together(moveTo(seconds, point), scaleTo(seconds, scale));
}

Action MoveKavel::moveBlockMotion() {
    // The steps add up to 0 (-10 + 20 - 15 + 10 - 5), so the node is back in place after 0.5
    // seconds.
    return sideways(0.1, {-10, 20, -15, 10, -5});
}

Action MoveKavel::newJump(Vec2 point, double scale) {
    const Action hop =
        together(jumpTo(0.6, point, 20, 1), sequence(scaleTo(0.3, scale + 0.2), scaleTo(0.3, scale)));
    // The hop with its delay takes 0.9 seconds and the two fades 1.8, so the node hops while it
    // dims and rests while it brightens.
    return forever(together(sequence(delay(0.3), hop), sequence(fadeTo(0.9, 128), fadeIn(0.9))));
}

Action MoveKavel::gasagoso(Vec2 point) {
    return sequence(delay(0.3), jumpTo(0.5, point, 30, 2), sideways(0.2, {-30, 30, -30, 30}));
}

Action MoveKavel::pulse(double firstSeconds, int first, double secondSeconds, int second) {
    return forever(fadeTo(firstSeconds, first), fadeTo(secondSeconds, second));
}

Action MoveKavel::spin(double secondsPerTurn) {
    return forever(rotateBy(secondsPerTurn, 360));
}

}  // namespace orlena
