/*
 * Fills the credits overlay with a backdrop, a panel with a close button, and a list of text rows.
 * Control runs from init through titleShow to createList, which makes the list first and then adds
 * rows from top to bottom of the credits.
 */
#include "framework/Credit.h"

#include "platform/audio/Audio.h"

namespace orlena {

bool Credit::init() {
    setScreenVisible(true);
    titleShow();
    return true;
}

void Credit::titleShow() {
    addBackdrop(192, color::black, frame::size);
    createList();
}

void Credit::createList() {
    const auto panel = add(sprite("res/config/frame4.png"), {.at = frame::centre});
    addCloseButton(*panel);
    listView = panel->add(listOfRows({570, 850}), {.at = Vec2{15, 10}});

    for (const char* role : {"Game Producer", "UI Design & Story", "Character Design", "Sound Director",
                             "Stage Design", "Adviser"}) {
        createSetData(130, 28, fmt::format("【{}】\n{}", role, maintainers));
    }
    // Roles and names are two separate texts matched line by line, so both need the same number of
    // line breaks.
    createVoiceData(220, 28, "【Voice】", "rezu\nオルレナ\nzedoz", "maintainers\nmaintainers\nmaintainers");
    createSetData(100, 20, std::string(Audio::notice()));
}

// The height is the caller's and is not measured from the text, so longer text needs a larger one.
// The row is returned so that createVoiceData can add to it.
NodePtr Credit::createSetData(float height, float fontSize, std::string text) {
    NodePtr row = listView->addRow(height);
    row->add(label(std::move(text), style::outlined(fontSize, ink::sand)),
             {.at = row->fraction(0.5, 1) - Vec2{0, 10}, .anchor = Anchor::top});
    return row;
}

void Credit::createVoiceData(float height, float fontSize, std::string title, std::string roles,
                             std::string names) {
    const NodePtr row = createSetData(height, fontSize, std::move(title));
    const TextStyle column = style::outlined(fontSize, ink::sand);
    // The columns start 60 below the row's top, under the title, and stand 20 to either side of
    // the middle.
    const Vec2 gap = row->fraction(0.5, 1) - Vec2{0, 60};
    row->add(label(std::move(roles), column.aligned(Align::right)),
             {.at = gap - Vec2{20, 0}, .anchor = Anchor::topRight});
    row->add(label(std::move(names), column.aligned(Align::left)),
             {.at = gap + Vec2{20, 0}, .anchor = Anchor::topLeft});
}

}  // namespace orlena
