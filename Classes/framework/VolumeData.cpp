/*
 * Draws a volume step as a row of rising bars, each standing for two steps, with the number below.
 */
#include "framework/VolumeData.h"

#include "framework/Styles.h"

namespace orlena {
namespace {

constexpr int barWidth = 30;

int fullHeight(int bar) {
    return 20 * (bar + 1);
}

}  // namespace

bool VolumeData::init() {
    setSize({200, 130});
    setCascade(true);
    add(nineSlice("logo/button99.png", {width() + 16, height() + 16}), {.at = centre(), .z = -1});
    for (int bar = 0; auto& fill : barFills) {
        const auto back = add(rectangle({barWidth, fullHeight(bar)}, ink::brownOutline),
                              {.at = Vec2{40 * bar + 5, 30}, .anchor = Anchor::bottomLeft, .opacity = 128});
        // Starts without a size; `setVolume` gives it one.
        fill = back->add(rectangle({}, ink::brownOutline), {.anchor = Anchor::bottomLeft});
        ++bar;
    }
    valueLabel = add(label("0", style::outlined(28, ink::sand)), {.at = Vec2{100, 15}});
    return true;
}

void VolumeData::setVolume(int step) {
    volumeStep = std::clamp(step, 0, Preferences::loudestStep);
    valueLabel->setText(std::to_string(volumeStep));
    for (int bar = 0; const auto& fill : barFills) {
        // At step 5, bars 0 and 1 get 2 halves, bar 2 gets 1 and later ones 0. Bar 2 is then 60 *
        // 1 / 2 = 30 high; multiplying first keeps the half from being lost in integer division.
        const int halves = std::clamp(volumeStep - 2 * bar, 0, 2);
        fill->setSize({barWidth, fullHeight(bar) * halves / 2});
        ++bar;
    }
}

}  // namespace orlena
