/*
 * Shows the player's own alliance in a panel on the main page and keeps the id and leader flag
 * that the lists, the requests and the create button depend on. Each call puts up an empty panel
 * at once and sends a request. The reply's elements are then checked one by one, and each good one
 * refills the panel.
 */
#include "framework/Widgets.h"
#include "online/Alliance.h"
#include "online/Controls.h"

namespace orlena {
namespace {

constexpr TextStyle panelText = style::outlined(28);
constexpr double signRow = 0.13;
constexpr float leaderScale = 0.42F;

}  // namespace

void Alliance::getPlayerAlliance(bool rebuild) {
    if (rebuild && ownPanel) ownPanel->removeFromParent();
    // Small enough to stand clear of the list, which would hide it and take its button's touches.
    ownPanel = listBackground->add(sprite("res/config/frame.png"),
                                   {.at = listBackground->fraction(0.5, 0.7), .scale = 0.7});
    // The reply fills whichever panel is current by then, because the callback goes through the
    // member and not through the panel made above.
    post(endpoint::getPlayerAlliance, {}, [this](const Reply& reply) {
        for (const Value& own : reply.elements()) {
            if (!readOwnAlliance(own)) break;
        }
    });
}

bool Alliance::readOwnAlliance(const Value& own) {
    constexpr int nobody = -1;
    const auto id = intIn(own, "alliance");
    const auto leader = intIn(own, "author");
    // Kept even if the rest is unusable, so that requests and lists still know the id while the
    // panel stays as it was.
    if (id) ownAllianceId = *id;
    if (!id || !leader) return false;

    // Only a leader of -1 together with an id of 0 means no alliance. A leader of -1 with an id of
    // 5 still counts as a member.
    const bool member = *leader != nobody || *id != 0;
    const bool described =
        textIn(own, "name") && textIn(own, "comment") && intIn(own, "vol") && intIn(own, "passkey");
    // Leaves before the panel is cleared, and lets showOwnAlliance read these fields unchecked.
    if (member && !described) return false;

    // Without an alliance this turns false, so the button founds again after a deletion.
    ownerFlag = member && bridgeData->playerID == *leader;
    // Two requests may be under way for one panel.
    ownPanel->removeAllChildren();
    if (member) {
        showOwnAlliance(own);
    } else {
        addQuestionMark(*ownPanel);
    }
    return true;
}

void Alliance::showOwnAlliance(const Value& own) {
    const auto addLine = [this](const NodePtr& text, double up) {
        ownPanel->add(text, {.at = ownPanel->fraction(0.5, up)});
    };
    addLine(fittedLabel(own["name"].asString(), panelText, 304), 0.91);
    addLine(label(fmt::format("Alliance ID : {}", ownAllianceId), panelText), 0.7);
    addLine(label(own["comment"].asString(), panelText.wrapped(368).leading(34)), 0.5);
    addLine(label(fmt::format("{} / 100", own["vol"].asInt()), panelText), 0.3);
    if (own["passkey"].asInt() != 0) {
        // The lock takes the middle of the row; the leader's sign and button go to either side of
        // it, at 0.22 and 0.78.
        ownPanel->add(sprite("res/item/lock.png"),
                      {.at = ownPanel->fraction(0.5, signRow), .scale = 0.16, .z = 3});
    }
    if (ownerFlag) addLeaderSigns();
}

void Alliance::addLeaderSigns() {
    constexpr TextStyle caption = style::outlined(58);
    // Stays empty until the leader asks for the password.
    const auto passLabel =
        ownPanel->add(label("", style::outlined(40)), {.at = ownPanel->fraction(0.5, -0.08)});
    const auto reveal = [passLabel](Button& sender) {
        buttonMotion(sender, leaderScale, SeCue::ORGEL2);
        // Comes from the account, where makeAlliance stored it, and not from the server's reply,
        // which is only used to tell whether there is one.
        passLabel->setText(account().alliancePass());
    };
    ownPanel->add(captioned(sprite("res/dialog/yes.png"), "同盟主", caption),
                  {.at = ownPanel->fraction(0.22, signRow), .scale = leaderScale, .z = 3});
    ownPanel->add(captioned(button("res/dialog/yes.png", reveal), "パス表示", caption),
                  {.at = ownPanel->fraction(0.78, signRow), .scale = leaderScale, .z = 1});
}

}  // namespace orlena
