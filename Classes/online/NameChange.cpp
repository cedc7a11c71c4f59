/*
 * Lets the player type a name, sends it and stores it in the account once the server has accepted
 * it. `editBoxReturn` compares the box with the opening name and sets `nameChanged`, which decides
 * both the look of the button and whether `pressChange` goes on to `nameEntry`. Success leads to
 * `keepName`, whose dialog closes the panel.
 */
#include "online/NameChange.h"

#include "framework/Modal.h"
#include "online/Controls.h"

namespace orlena {
namespace {

constexpr float changeScale = 0.7F;

}  // namespace

bool NameChange::init() {
    // Kept apart because `editBoxReturn` overwrites `bridgeData->name`, which could then no longer
    // show whether the name has changed.
    openingName = bridgeData->name;
    createBack();
    return true;
}

void NameChange::createBack() {
    addBackdrop(160);
    const auto panel = add(sprite("res/config/frame.png"), {.at = frame::centre, .cascade = true});
    addHeading(*panel, "名前変更");

    nameEditBox = panel->add(entryBox(360, longestName, "USER NAME"), {.at = panel->fraction(0.5, 0.6)});
    nameEditBox->setText(openingName);
    nameEditBox->onReturn([this](EditBox& box) { editBoxReturn(box); });

    changeButton = panel->add(captioned(button("res/dialog/yes.png", [this](Button&) { pressChange(); }),
                                        "CHANGE", style::outlined(36)),
                              {.at = panel->fraction(0.5, 0.35), .scale = changeScale, .z = 3});
    showReady(*changeButton, false);
    panel->add(backButton([this] { close(0.2); }), {.at = panel->fraction(0.5, 0.12)});
}

void NameChange::editBoxReturn(EditBox& box) {
    bridgeData->name = box.text();
    // Typing the opening name again dims the button once more.
    nameChanged = box.text() != openingName;
    showReady(*changeButton, nameChanged);
}

void NameChange::pressChange() {
    // `showReady` only dims the button, so a press without a change has to be stopped here.
    if (!nameChanged) return;
    buttonMotion(*changeButton, changeScale, SeCue::ORGEL1);
    // The substitute goes into the box as well, since `nameEntry` reads the name to send from
    // there.
    if (nameEditBox->text().empty()) {
        bridgeData->name = "NO NAME";
        nameEditBox->setText(bridgeData->name);
    }
    nameEntry();
}

void NameChange::nameEntry() {
    // The box may hold another name by the time the server has accepted this one.
    const std::string sent = nameEditBox->text();
    post(endpoint::nameChange, {{"cName", sent}}, [this, sent](const Reply& reply) {
        if (reply.succeeded()) keepName(sent);
    });
}

void NameChange::keepName(const std::string& name) {
    // Puts back the accepted name, in case another was entered while the request was under way.
    bridgeData->name = name;
    account().setName(name);
    changeButton->setVisible(false);

    const auto dialog = popIn(Modal::create(), 20);
    dialog->setPosition({0, -100});
    dialog->setString("名前を変更しました。");
    dialog->setOk([this](Modal&) { close(0.2); });
}

}  // namespace orlena
