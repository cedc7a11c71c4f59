/*
 * Builds a screen whose parts stand at fixed, named places, so that tests can aim at them and
 * compare colours. The constructor lays the backdrop first and everything else over it. The
 * callbacks of the button and the box record what the player did in presses and returned, which
 * tests read after running frames or commands.
 */
#pragma once

#include "platform/scene/Button.h"
#include "platform/scene/EditBox.h"
#include "platform/scene/FlowerBurst.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScrollView.h"
#include "platform/text/Label.h"

namespace platform {

/// A screen with one of everything that the player can see or touch.
struct Sampler : Layer {
    // The calls on it below, such as sized or wrapped, give changed copies; the constant itself
    // stays as it is. Tests also count pixels of its outline colour.
    static constexpr TextStyle style =
        TextStyle{.font = "fonts/mplus-1p-heavy.ttf", .size = 32}.outlined({113, 43, 28}, 2);
    static constexpr Vec2 buttonAt{480, 120};
    static constexpr Vec2 boxAt{180, 120};
    // The list is placed by its lower left corner, so it spans 240 to 490 in height.
    static constexpr Rect listArea{{120, 240}, {400, 250}};
    static constexpr Color backdrop{40, 70, 60};

    Sampler() {
        add(rectangle(size(), backdrop), {.at = centre()});
        const auto panel = add(nineSlice("res/dialog/dialog2.png", {600, 460}), {.at = Vec2{320, 880}});
        // Places inside the panel count from its lower left corner. The panel's centre is at 880
        // and its height 460, so it begins at 650 and this heading stands at 650 + 420 = 1070 on
        // the screen.
        panel->add(label("【問題】3 + □ = 7", style.sized(44)), {.at = Vec2{300, 420}});
        panel->add(
            label("森の奥で、魔女が「いらっしゃい」と笑っている。", style.wrapped(480).aligned(Align::left)),
            {.at = Vec2{300, 300}});
        panel->add(label("うすれる文字", style), {.at = Vec2{170, 180}, .opacity = 140});
        panel->add(label("1200枚", style.outlined({}, 0).shadowed(96, {3, -2})), {.at = Vec2{430, 180}});
        panel->add(
            label("SCORE 980",
                  {.font = "fonts/lemonMilk.ttf", .size = 36, .color = color::black, .letterSpacing = 3}),
            {.at = Vec2{190, 100}});
        panel->add(label("42", {.font = "fonts/game.fnt", .size = 60, .color = style.outlineColor}),
                   {.at = Vec2{450, 100}});
        add(flowerBurst(120, 40, 20), {.at = Vec2{320, 570}});

        list = add(listOfRows(listArea.size), {.at = listArea.origin});
        // Nine rows of 70 make 630 points in a window of 250, which leaves something to scroll.
        for (int number = 1; number <= 9; ++number) {
            const NodePtr row = list->addRow(70);
            row->add(rectangle({400, 66}, color::blue), {.at = row->centre()});
            row->add(label(std::to_string(number) + "行目", style), {.at = row->centre()});
        }

        // The callbacks keep a plain pointer to this object, so it must not be moved or copied
        // once built.
        yes =
            add(button("res/dialog/yes.png", [this](Button&) { ++presses; }), {.at = buttonAt, .scale = 0.5});
        box = add(editBox({"res/config/frame2.png", {300, 70}, style}), {.at = boxAt});
        box->onReturn([this](EditBox& edited) { returned = edited.text(); });
    }

    std::shared_ptr<ListView> list;
    std::shared_ptr<Button> yes;
    std::shared_ptr<EditBox> box;
    int presses = 0;
    std::string returned;
};

}  // namespace platform
