/*
 * Lays out a shop advertisement: a backdrop with a growing figure, a headline, three wares that
 * pop up in turn, and a countdown strip. The countdown closes nothing; the close callback runs
 * only from the cancel button. The figure's growth and the countdown both last
 * Ads::secondsToWatch, so they end together.
 */
#include "framework/AdCard.h"

#include "framework/Widgets.h"
#include "platform/ads/Ads.h"
#include "platform/scene/FlowerBurst.h"

namespace orlena {

using namespace act;

bool AdCard::init(std::function<void()> close) {
    add(sprite("res/bg/item.jpg"), {.at = frame::centre});
    add(character(2, 2), {.at = Vec2{frame::centre.x, -90}, .scale = 0.8})
        ->run(sineOut(scaleTo(Ads::secondsToWatch, 0.86)));

    add(rectangle({frame::width, 190}, color::black), {.at = Vec2{frame::centre.x, 955}, .opacity = 150});
    add(label("魔法の道具屋", style::outlined(50)), {.at = Vec2{frame::centre.x, 988}});
    add(label("迷子のあなたに、灯りをひとつ。", style::medium(30, ink::ivory)),
        {.at = Vec2{frame::centre.x, 912}});
    addWares();
    addCountdown();

    // The callback must not be empty, as calling an empty std::function throws.
    const auto leave = [close = std::move(close)](Button&) {
        criadx2le::play(SeCue::ORGEL2);
        close();
    };
    add(button("res/dialog/cancel.png", leave), {.at = frame::at(1, 1) - Vec2{46, 44}, .scale = 0.8});
    return true;
}

void AdCard::addWares() {
    // The index sets place and timing, the ware only the picture: x is 140, 320 and 500, and the
    // delays are 0.3, 0.9 and 1.5 seconds.
    for (int index = 0; const int ware : {1, 3, 4}) {
        const Vec2 point{140 + 180 * index, 780};
        const auto socket = add(sprite("res/item/back.png"), {.at = point, .scale = 0, .z = 1});
        socket->add(sprite(fmt::format("res/item/{}.png", ware)), {.at = socket->centre()});
        socket->run(sequence(delay(0.3 + 0.6 * index),
                             call([this, point] { add(flowerBurst(100, 30, 10), {.at = point}); }),
                             sineOut(scaleTo(0.3, 1.3)),
                             forever(sineInOut(moveBy(0.9, {0, 14})), sineInOut(moveBy(0.9, {0, -14})))));
        ++index;
    }
}

void AdCard::addCountdown() {
    const auto strip = add(rectangle({frame::width, 96}, color::black),
                           {.at = frame::at(0.5, 0), .anchor = Anchor::bottom, .opacity = 190});
    const auto text = strip->add(label("", style::outlined(30)), {.at = strip->fraction(0.5, 0.56)});
    const auto bar = strip->add(rectangle({0, 10}, ink::sand), {.anchor = Anchor::bottomLeft});
    // Progress runs from 0 to 1. Rounding up keeps 0 off the display until the very end: with 10
    // seconds to watch, 0.55 leaves 4.5, shown as 5, and the bar is 352 wide.
    const auto show = [text, bar](float progress) {
        text->setText(
            fmt::format("ごほうびまで あと {:.0f} 秒", std::ceil((1 - progress) * Ads::secondsToWatch)));
        bar->setSize({frame::width * progress, bar->height()});
    };
    show(0);
    run(tween(Ads::secondsToWatch, show));
}

}  // namespace orlena
