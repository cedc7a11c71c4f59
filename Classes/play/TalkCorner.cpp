/*
 * Places a character and her speech bubble, and swaps text and face for each spoken line. The
 * positions come from placesFor, both at the start and when the grip changes. Normally the bubble
 * stays up, but after makeFleeting it belongs to the buttons' node and each line fades it in and
 * out again.
 */
#include "play/TalkCorner.h"

#include "data/PlayTalk.h"
#include "framework/Widgets.h"
#include "play/NumberPad.h"

namespace orlena {
namespace {

struct Places {
    Vec2 character;
    Vec2 bubble;
};

// The arguments of leftBy are distances to the left of the standard places. From firstFarNumber on
// the hand makes no difference; below it, a left-handed grip moves both figures 200 to the left.
Places placesFor(int lv, bool leftHand) {
    const auto leftBy = [](double character, double bubble) {
        return Places{{0.85 * frame::width - character, -120}, {0.52 * frame::width - bubble, 110}};
    };
    if (lv >= NumberPad::firstFarNumber) return leftBy(80, 60);
    return leftHand ? leftBy(200, 200) : leftBy(0, 0);
}

}  // namespace

bool TalkCorner::init(int lv, bool leftHand) {
    lv_ = lv;
    const Places places = placesFor(lv, leftHand);
    talkBubble = add(sprite("res/game/talk.png"), {.at = places.bubble, .scale = 0.7});
    talkLabel = talkBubble->add(label("", style::medium(26, color::black)),
                                {.at = talkBubble->centre() - Vec2{8, 0}});
    // With buttons in both corners, the left of the bubble lies under two of them.
    if (lv >= NumberPad::firstFarNumber)
        talkLabel->set({.at = talkBubble->centre() + Vec2{40, 0}, .scale = 0.9});
    talkCharacter = add(character(1), {.at = places.character, .scale = 0.4});
    return true;
}

void TalkCorner::showLine(int voice) {
    const TalkLine line = findTalkLine(files(), voice);
    talkLabel->setText(line.text);
    showFace(*talkCharacter, line.face);
    if (!fleeting_) return;
    constexpr int fading = 1;
    // Ends the fade of an earlier line, so that a new one gets its full 1.7 seconds. Only actions
    // with this tag are stopped, since the bubble may be sliding to a new grip at the same time.
    talkBubble->stopActions(fading);
    talkBubble->run(act::sequence(act::fadeIn(0.1), act::delay(1.4), act::fadeOut(0.2)), fading);
}

void TalkCorner::makeFleeting(Node& buttons) {
    fleeting_ = true;
    // Starts out transparent, so nothing is seen until the next line fades the bubble in.
    buttons.add(talkBubble, {.z = 1, .opacity = 0, .cascade = true});
}

void TalkCorner::moveToGrip(bool leftHand) {
    const Places places = placesFor(lv_, leftHand);
    talkCharacter->run(act::moveTo(0.3, places.character));
    talkBubble->run(act::moveTo(0.3, places.bubble));
}

}  // namespace orlena
