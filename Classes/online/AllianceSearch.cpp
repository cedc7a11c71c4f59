/*
 * A return in the digits box and a press of the すべて sign both end in the private `search`, which
 * stores the id before it calls the handler, so that the handler can read it through
 * `getSearchId`.
 */
#include "online/AllianceSearch.h"

#include "online/Controls.h"

namespace orlena {

bool AllianceSearch::init() {
    // Opaque, or the buttons that it covers would seem to be its own.
    const auto strip = add(rectangle({frame::width, 224}, {10, 20, 26}),
                           {.at = frame::at(0.5, 0), .anchor = Anchor::bottom});
    strip->add(sprite("res/home/bar.png"), {.at = strip->fraction(0.5, 1)});
    strip->add(digitsBox(280, "ID"), {.at = Vec2{320, 140}})->onReturn([this](EditBox& box) {
        search(box.text());
    });

    const auto listAll = [this](Button& sender) {
        buttonMotion(sender, signScale, SeCue::ORGEL1);
        search("");
    };
    strip->add(backButton([this] { close(0.2); }), {.at = Vec2{320, 50}});
    strip->add(signButton("すべて", listAll), {.at = Vec2{512, 50}});
    return true;
}

void AllianceSearch::search(std::string id) {
    setSearchId(std::move(id));
    // Until `setCall` has run there is no handler, and a search only stores its id.
    if (call) call(*this);
}

}  // namespace orlena
