/*
 * Turns one element of the server's list into a row: it checks the fields, copies them, then lays
 * crest, member count and texts over the row's picture and fades the whole in. Many positions are
 * fractions of the picture's size, so the picture has to be set before the parts are added.
 */
#include "online/AllianceDetail.h"

#include "framework/Reply.h"
#include "online/Controls.h"

namespace orlena {
namespace {

constexpr int textZ = 5;
constexpr Color textColor{255, 253, 230};
constexpr Color outlineColor{64, 33, 15};

}  // namespace

bool AllianceDetail::complete(const Value& object) {
    return intIn(object, "id") && textIn(object, "name") && textIn(object, "owner") &&
           textIn(object, "comment") && intIn(object, "passkey") && intIn(object, "vol") &&
           intIn(object, "icon");
}

bool AllianceDetail::init(const Value& object) {
    // Checking everything first lets the reads below go without checks of their own. A failure
    // here makes create return null, which addRows skips.
    if (!complete(object) || !setPicture("res/alliance/frame.png")) return false;
    rid = object["id"].asInt();
    allianceName = object["name"].asString();
    ownerName = object["owner"].asString();
    // The key is a flag here: 0 is an open alliance, and every other number asks for a password.
    pass = object["passkey"].asInt() != 0;
    vol = object["vol"].asInt();
    icon = object["icon"].asInt();

    addCrest();
    addMemberCount();
    addTexts(object["comment"].asString());
    if (pass) {
        add(sprite("res/alliance/private.png"),
            {.at = Vec2{5, height() * 0.97}, .anchor = Anchor::left, .scale = 0.6, .z = 3});
    }
    set({.opacity = 0, .cascade = true});
    // Starts from the opacity of 0 set just before. The cascade lets the crest and texts fade in
    // along with the picture.
    run(act::sineInOut(act::fadeIn(0.6)));
    return true;
}

void AllianceDetail::addCrest() {
    const Placement place{.at = Vec2{46, height() * 0.64}, .scale = 0.5};
    const std::string crest = fmt::format("res/alliance/icon/{}.png", icon);
    // An icon without a picture leaves the frame empty. Icon 7, for example, looks for
    // res/alliance/icon/7.png.
    if (files().assetExists(crest)) add(sprite(crest), place);
    add(sprite("res/alliance/icon/frame.png"), place);
}

void AllianceDetail::addMemberCount() {
    constexpr TextStyle figures = style::plain(font::number, 26, {251, 237, 213}).outlined(outlineColor, 1);
    add(label(std::to_string(vol), figures),
        {.at = fraction(0.78, 0.74), .anchor = Anchor::right, .z = textZ});
    add(label("30", figures), {.at = fraction(0.82, 0.55), .z = textZ});
}

void AllianceDetail::addTexts(std::string comment) {
    const auto write = [this](std::string text, const TextStyle& style, float from, float to, double up) {
        // The label gets the distance between the two edges as its room: 428 - 90 = 338 for the
        // name, 208 - 90 = 118 for the id.
        add(fittedLabel(std::move(text), style, to - from),
            {.at = Vec2{from, height() * up}, .anchor = Anchor::left, .z = textZ});
    };
    write(allianceName, style::heavy(36, textColor).outlined(outlineColor, 1), 90, 428, 0.7);
    write(fmt::format("ID:{}", rid), style::heavy(18, textColor), 90, 208, 0.46);
    write("OWNER:" + ownerName, style::heavy(18, textColor), width() * 0.36F, 456, 0.46);
    write(std::move(comment), style::medium(18), 48, 580, 0.24);
}

}  // namespace orlena
