/*
 * Draws the counter's plate and animates the sparks that fly to it or drop off it. Neither flyIn
 * nor drop touches the figures; they report through callbacks, and the caller decides when to
 * change the count. The plate must have a parent before either is called, because the sparks are
 * added there.
 */
#include "play/MagicCounter.h"

#include "framework/MoveKavel.h"
#include "framework/Styles.h"

namespace orlena {
namespace {

constexpr Vec2 mouth = frame::at(0.5, 0.9);

}  // namespace

bool MagicCounter::init(bool compact) {
    add(sprite("res/game/count.png"),
        {.at = frame::at(0.5, 1) - Vec2{0, 62}, .anchor = Anchor::top, .scale = compact ? 0.5 : 0.6});
    magicCountLabel = add(label("0", style::plain(font::game, 72)),
                          {.at = compact ? frame::at(0.485, 0.905) : frame::at(0.49, 0.9)});
    answerCountLabel = add(label("0", style::plain(font::game, 36)),
                           {.at = compact ? frame::at(0.556, 0.865) : frame::at(0.57, 0.85)});
    return true;
}

NodePtr MagicCounter::addSpark(int number, Vec2 point, float scale) {
    return parent()->add(sprite(fmt::format("res/game/magic{}.png", number)),
                         {.at = point, .scale = scale, .z = 5});
}

void MagicCounter::flyIn(int number, Vec2 from, std::function<void()> onArrival) {
    using namespace act;
    // The path bows out to the side the spark comes from; a start at the exact centre counts as
    // the right.
    const Vec2 swerve = frame::at(from.x < frame::centre.x ? 0.1 : 0.9, 0.8);
    const NodePtr spark = addSpark(number, from, 0.4F);
    spark->run(MoveKavel::pulse(0.1, 192, 0.1, 255));
    // `onArrival` runs after 0.25 seconds, before the closing flash.
    spark->run(sequence(together(easeIn(0.5, curveTo(0.25, from, swerve, mouth)), scaleTo(0.2, 0.6)),
                        call(std::move(onArrival)), together(scaleTo(0.05, 1.2), fadeOut(0.1)),
                        removeSelf()));
}

void MagicCounter::drop(int number, std::function<void()> onGone) {
    using namespace act;
    // The spark has faded after 0.2 seconds, but `onGone` waits for the whole fall of 0.3.
    addSpark(number, mouth, 0.7F)
        ->run(
            sequence(together(easeIn(0.5, moveTo(0.3, frame::at(0.5, 0.8))), scaleTo(0.2, 0.4), fadeOut(0.2)),
                     call(std::move(onGone)), removeSelf()));
}

}  // namespace orlena
