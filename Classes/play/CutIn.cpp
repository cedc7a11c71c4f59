/*
 * Plays a timed entrance of 1.6 seconds on a black backdrop that owns the touch shield, the band
 * and the figure, so removing it clears them all. The caller adds the returned node to its scene.
 */
#include "play/CutIn.h"

#include <array>

#include "framework/Kavel.h"
#include "framework/Widgets.h"

namespace orlena {
namespace {

using namespace act;

constexpr std::array glowColors{color::green, color::blue, color::red, color::white, color::orange};

void addBand(Node& backdrop) {
    const Vec2 start = frame::at(0.5, 0.52);
    const auto band =
        backdrop.add(rectangle({frame::width, 150}, color::white), {.at = start, .z = 1, .opacity = 160});
    // The band opens from a twentieth of its height in one second. It rises by 80 after a delay of
    // 0.4 over another 0.6, so both motions end together.
    band->setScale({1, 0.05});
    band->run(together(sequence(delay(0.4), moveTo(0.6, start + Vec2{0, 80})), scaleTo(1, 1)));
}

void addCharacter(Node& backdrop, Cast who) {
    const int number = static_cast<int>(who);
    const auto figure = backdrop.add(character(number, who == Cast::rezu ? 2 : 1),
                                     {.at = frame::at(0.8, 0), .scale = 0.85, .z = 2});
    figure->run(scaleTo(1, 1.05));

    // The draw from 1 to 5 less one is an index into the five colours; `at` would throw on an
    // index outside them.
    const Color tint = glowColors.at(Kavel::getRand(1, glowColors.size()) - 1);
    const auto glow = figure->add(sprite(fmt::format("res/chara/{}s.png", number)),
                                  {.anchor = Anchor::bottom, .z = 100, .opacity = 192, .color = tint});
    glow->setBlend(Blend::additive);
    glow->run(together(fadeOut(1.4), scaleTo(0.8, 1.05)));
}

}  // namespace

NodePtr cutInOf(Cast who, std::function<void()> onEnd) {
    const auto backdrop = rectangle(frame::size, color::black);
    backdrop->set({.at = frame::centre, .opacity = 0});
    backdrop->add(touchShield());
    addBand(*backdrop);
    addCharacter(*backdrop, who);
    backdrop->run(fadeTo(0.1, 192));
    // Runs beside the fade, since in one sequence its 0.1 would delay the end. `onEnd` is called
    // before the removal, so the backdrop is still there while it runs.
    backdrop->run(sequence(delay(1.6), call(std::move(onEnd)), removeSelf()));
    return backdrop;
}

}  // namespace orlena
