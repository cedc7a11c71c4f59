#include "online/AllianceSearch.h"

#include "online/Controls.h"

namespace orlena {

bool AllianceSearch::init() {
    const auto strip = add(rectangle({frame::width, 200}, color::black),
                           {.at = frame::at(0.5, 0), .anchor = Anchor::bottom, .opacity = 160});
    strip->add(digitsBox(280, "ID"), {.at = strip->fraction(0.5, 0.7)})->onReturn([this](EditBox& box) {
        search(box.text());
    });

    const auto listAll = [this](Button& sender) {
        buttonMotion(sender, signScale, SeCue::ORGEL1);
        search("");
    };
    strip->add(backButton([this] { close(0.2); }), {.at = strip->fraction(0.5, 0.25)});
    strip->add(signButton("すべて", listAll), {.at = strip->fraction(0.8, 0.25)});
    return true;
}

void AllianceSearch::search(std::string id) {
    setSearchId(std::move(id));
    if (call) call(*this);
}

}  // namespace orlena
