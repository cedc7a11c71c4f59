/*
 * Builds the editor's two sliding key trays: one picks the operation for special cells, the other
 * collects a typed number. Both share a base that starts parked below the frame, slides up on
 * open() and slides back when its close key is pressed. The derived constructors fill the tray
 * through addKey, and the key handlers write into members that kind() and number() read later.
 */
#include "editor/ToolPanel.h"

#include <charconv>

#include "framework/Widgets.h"
#include "framework/XTLayer.h"
#include "play/MagicData.h"
#include "rules/Encoding.h"

namespace orlena {
namespace {

// The tray is anchored at its bottom, so its lower edge waits half a frame height, about 570
// units, below the frame; a taller tray would show.
constexpr Vec2 parked = frame::at(0.5, -0.5);
constexpr double slideSeconds = 0.3;
constexpr int textZ = 10;

// Only ever shrinks: a text 340 wide in a room of 170 gets scale 0.5. One that fits, an empty one
// included, gets 1, which undoes an earlier shrink.
void shrinkToFit(Label& text, float room) {
    text.setScale(text.width() > room ? room / text.width() : 1);
}

}  // namespace

ToolPanel::ToolPanel() : Button("res/edit/menu.png", {}, {}), keys_(add(menu(), {.z = 1})) {
    set({.at = parked, .anchor = Anchor::bottom, .opacity = 192, .cascade = false});
    // The number pad and the tools would otherwise show through the keys.
    add(rectangle({width() - 24, height() - 4}, {22, 28, 42}),
        {.at = fraction(0.5, 0), .anchor = Anchor::bottom, .z = -1});

    constexpr float closeScale = 0.6F;
    const auto close = [this](Button& sender) {
        XTLayer::buttonMotion(sender, closeScale, SeCue::ORGEL2);
        run(act::moveTo(slideSeconds, parked));
    };
    keys_->add(button("res/dialog/cancel.png", close),
               {.at = fraction(1, 1) - Vec2{4, 4}, .scale = closeScale});
}

// Nothing is reset here, so the keypad reopens with the text typed before.
void ToolPanel::open() {
    run(act::moveTo(slideSeconds, frame::at(0.5, 0)));
}

std::shared_ptr<Button> ToolPanel::addKey(Vec2 place, float scale, Handler action) {
    return keys_->add(button("res/tile/2/a.png", std::move(action)),
                      {.at = fraction(place.x, place.y), .scale = scale});
}

SpecialMenu::SpecialMenu() {
    using enum SpecialOp;
    constexpr float keyScale = 0.4F;
    // The ring starts at 0.1, the place of the first key, FIXED, because specialKind starts as
    // FIXED too.
    const auto cursor = add(selectionRing(), {.at = fraction(0.1, 0.5), .scale = 0.55, .z = 3});
    for (double across = 0.1; const SpecialOp op : {FIXED, PLUS, MINUS, TIMES, DIVIDE}) {
        const auto key = addKey({across, 0.5}, keyScale, [this, cursor, op](Button& sender) {
            XTLayer::buttonMotion(sender, keyScale, SeCue::ORGEL2);
            specialKind = op;
            cursor->run(act::moveTo(0.2, sender.position()));
        });
        if (const auto circle = key->add(MagicData::create(), {.at = key->centre()}))
            circle->setSpecialData(op);
        captioned(key, Special{op, 1}.label(), style::outlined(52, color::white));
        across += 0.2;
    }
}

Keypad::Keypad() {
    constexpr std::pair<const char*, double> digits[] = {
        {"1", 0.065}, {"2", 0.16}, {"3", 0.255}, {"4", 0.35}, {"5", 0.445},
        {"6", 0.555}, {"7", 0.65}, {"8", 0.745}, {"9", 0.84}, {"0", 0.935}};
    for (const auto& [digit, across] : digits) createKeyboardButton(digit, true, {across, 0.3});
    createKeyboardButton("-", true, {0.7, 0.7});
    createKeyboardButton("clear", false, {0.8, 0.7});
    createKeyboardButton("enter", false, {0.9, 0.7});
    // Created after the keys, yet their handlers can use it, since they read the member only when
    // pressed.
    keypadLabel = add(label("", style::outlined(36, color::white)), {.at = fraction(0.5, 0.7), .z = textZ});
}

void Keypad::createKeyboardButton(const std::string& text, bool append, Vec2 place) {
    constexpr float keyScale = 0.28F;
    constexpr float displayWidth = 170;
    const auto key = addKey(place, keyScale, [this, text, append](Button& sender) {
        XTLayer::buttonMotion(sender, keyScale, SeCue::ORGEL1);
        if (append) keypadText += text;
        if (text == "clear") keypadText.clear();
        keypadLabel->setText(keypadText);
        shrinkToFit(*keypadLabel, displayWidth);
    });
    shrinkToFit(*key->add(label(text, style::outlined(72, color::white)), {.at = key->centre(), .z = textZ}),
                key->width() * 0.85F);
}

// "-12" gives -12. Empty text and a lone "-" fail to parse, "1-2" stops before the end, and a
// number too big for int sets an error, so all of these give none.
std::optional<int> Keypad::number() const {
    int typed = 0;
    const char* const end = keypadText.data() + keypadText.size();
    const auto [stop, error] = std::from_chars(keypadText.data(), end, typed);
    const bool storable = typed >= lowestChunkNumber && typed <= highestChunkNumber;
    return error == std::errc{} && stop == end && storable ? std::optional(typed) : std::nullopt;
}

}  // namespace orlena
