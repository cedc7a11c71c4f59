/*
 * Builds the page for founding an alliance, collects what its three boxes return and sends it. The
 * entries live in members: each finished box updates its own, and name and comment together decide
 * whether OK acts. Once the server names the new alliance, the password is stored and a result
 * dialog opens.
 */
#include "online/Alliance.h"
#include "online/Controls.h"

namespace orlena {

void Alliance::createAlliance() {
    const NodePtr parchment = openPage("同盟を作る");
    // Another page is still out, so the boxes and entries must stay as they are.
    if (!parchment) return;

    const auto addBox = [&](std::shared_ptr<EditBox> box, double up, std::string caption) {
        const Vec2 place = parchment->fraction(0.5, up);
        parchment->add(label(std::move(caption), style::medium(24, ink::brown)), {.at = place + Vec2{0, 50}});
        box->onReturn([this](EditBox& finished) { editBoxReturn(finished); });
        return parchment->add(std::move(box), {.at = place});
    };
    nameBox = addBox(entryBox(360, longestName, "NAME"), 0.6, "同盟の名前（12文字まで）");
    commentBox = addBox(entryBox(420, 24, "COMMENT"), 0.4, "ひとこと（24文字まで）");
    passBox = addBox(digitsBox(360, "PASS"), 0.2, "パスワード（数字4桁まで・なしでも可）");

    const auto send = [this](Button& sender) {
        if (!createReady) return;
        buttonMotion(sender, signScale, SeCue::ORGEL2);
        makeAlliance();
    };
    createOkButton = parchment->add(signButton("OK", send), {.at = parchment->fraction(0.5, 0.1)});
    // These members outlive the page, so an earlier founding would otherwise leave its texts
    // behind the new, untouched boxes.
    entryName = entryComment = entryPass = "";
    createReady = false;
    showReady(*createOkButton, createReady);
}

void Alliance::editBoxReturn(EditBox& box) {
    if (&box == nameBox.get()) entryName = box.text();
    if (&box == commentBox.get()) entryComment = box.text();
    if (&box == passBox.get()) entryPass = box.text();
    // The password may stay empty. A name with no comment is not enough.
    createReady = !entryName.empty() && !entryComment.empty();
    showReady(*createOkButton, createReady);
}

void Alliance::makeAlliance() {
    RequestBody founding{{"name", entryName},
                         {"comment", entryComment},
                         {"pass", entryPass},
                         {"preAlliance", std::to_string(ownAllianceId)}};
    // The box may hold another password by the time the server has taken this one.
    post(endpoint::setAlliance, std::move(founding), [this, sent = entryPass](const Reply& reply) {
        // Without an alliance number the stored password must not change, since nothing was
        // founded.
        if (!reply.number("alliance")) return;
        account().setAlliancePass(sent);
        showResult("同盟作成完了", "同盟を作りました。");
    });
}

}  // namespace orlena
