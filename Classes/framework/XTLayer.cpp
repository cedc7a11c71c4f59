/*
 * Centres the design frame, masks what lies outside it and turns raw touches into gestures in
 * frame space. When a touch ends, classifyGesture names it at once as a swipe or long tap, or
 * counts it as a tap for tapHandler to judge a little later; they share the touch points, the
 * start time, the moved flag and the tap count. The rest gives screens button feedback, one voice
 * at a time per layer, and requests.
 */
#include "framework/XTLayer.h"

namespace orlena {
namespace {

constexpr float swipePercent = 30;
// In milliseconds.
constexpr float swipeTime = 500;
constexpr float longTapTime = 500;
constexpr float doubleTapTime = 250;

}  // namespace

XTLayer::XTLayer() {
    const Vec2 margin = size().centre() - frame::centre;
    setPosition(margin);
    marginX = margin.x;
    marginY = margin.y < 1 ? 0 : margin.y;

    // The masks are buttons so that they also hide what is parked beside the frame from the finger.
    masks_ = add(menu(), {.z = 100});
    masks_->add(button("logo/ipad.png", {}), {.at = frame::at(0, 0.5), .anchor = Anchor::right});
    masks_->add(button("logo/ipad.png", {}), {.at = frame::at(1, 0.5), .anchor = Anchor::left});
    masks_->add(button("logo/under.png", {}), {.at = frame::at(0.5, 0), .anchor = Anchor::top});
    masks_->add(button("logo/under.png", {}), {.at = frame::at(0.5, 1), .anchor = Anchor::bottom});

    debagLabel =
        add(label("", style::outlined(22, color::white).aligned(Align::left)),
            {.at = Vec2{20, frame::height - 20}, .anchor = Anchor::topLeft, .z = 200, .visible = false});
    criadx2le::preloadTap();
}

void XTLayer::buttonMotion(Node& sender, float scale) {
    sender.run(act::sequence(act::scaleTo(0.15, scale * 1.2), act::scaleTo(0.15, scale)));
}

void XTLayer::buttonMotion(Node& sender, float scale, SeCue cue) {
    criadx2le::play(cue);
    buttonMotion(sender, scale);
}

void XTLayer::stopPlayVoice(int cue) {
    criadx2le::stop(voicePlaybackId);
    voicePlaybackId = criadx2le::playCueById(SoundSlot::VOICE, cue);
    CueInfo info;
    criadx2le::musicInfomation(SoundSlot::VOICE, cue, info);
    // Rounds up to tenths: 2340 ms gives 23.4, then 24, then 2.4 seconds.
    voiceLength = static_cast<float>(std::ceil(static_cast<double>(info.lengthMs) / 100) / 10);
}

void XTLayer::delayPlayVoice(double delay, int cue) {
    after(delay, [this, cue] { stopPlayVoice(cue); });
}

void XTLayer::setProgressNo(int progress) {
    preferences().setProgressNo(progress);
}

void XTLayer::post(const Endpoint& endpoint, RequestBody members, ReplyHandler onReply) {
    Kavel::sendData({.endpoint = endpoint,
                     .body = std::move(members),
                     .onReply = onReply ? guarded(std::move(onReply)) : ReplyHandler{},
                     .carriesIdentity = true});
}

void XTLayer::debagAdd(std::string_view text) {
    debagLabel->setText(fmt::format("{}{}\n", debagLabel->text(), text));
}

void XTLayer::xtTouchEnabled(bool enabled) {
    setTouchMode(enabled ? listeningMode_ : TouchMode::none);
}

void XTLayer::xtTouchMode(TouchMode mode) {
    listeningMode_ = mode;
    // A layer that is switched off stays off and takes up the new mode when it is next enabled.
    xtTouchEnabled(touchMode() != TouchMode::none);
}

bool XTLayer::onTouchBegan(const Touch& touch) {
    touchMoved = false;
    touchStartTime = touch.time;
    touchStart = fromWorld(touch.location);
    xtTouchesBegan(touchStart);
    return true;
}

void XTLayer::onTouchMoved(const Touch& touch) {
    touchMoved = true;
    xtTouchesMoved(fromWorld(touch.location));
}

void XTLayer::onTouchEnded(const Touch& touch) {
    touchEnd = fromWorld(touch.location);
    classifyGesture(static_cast<float>(std::round((touch.time - touchStartTime) * 1000)));
    xtTouchesEnded(touchEnd);
}

void XTLayer::classifyGesture(float milliseconds) {
    using enum XTTouchDirection;
    const Vec2 back = touchStart - touchEnd;
    const bool sideways = std::abs(back.x) > std::abs(back.y);
    const float distance = std::abs(sideways ? back.x : back.y);
    // A swipe must cover more than 30 percent of the layer along its main axis: on a width of 720,
    // more than 216.
    const bool farEnough = distance * 100 > swipePercent * (sideways ? width() : height());

    if (farEnough && std::abs(back.x) != std::abs(back.y) && milliseconds < swipeTime) {
        // `back` points from the end to the start, so a finger going from x 100 to x 400 gives
        // -300 and counts as LEFT.
        const XTTouchDirection direction = sideways ? (back.x < 0 ? LEFT : RIGHT) : (back.y < 0 ? DOWN : UP);
        // A touch that rounds to 0 ms is counted as 1 ms, so the speed never divides by zero.
        xtSwipeGesture(direction, distance, distance / std::max(milliseconds, 1.0F));
    } else if (milliseconds >= longTapTime) {
        xtLongTapGesture(touchEnd);
    } else if (tapCount++ == 0) {
        after(doubleTapTime / 1000, [this] { tapHandler(); });
    }
}

void XTLayer::tapHandler() {
    // The count is cleared before the handlers run, so the next tap opens a new wait. Three or
    // more taps in one wait call neither handler.
    const int taps = std::exchange(tapCount, 0);
    if (taps == 1 && !touchMoved) xtTapGesture(touchEnd);
    if (taps == 2) xtDoubleTapGesture(touchEnd);
}

}  // namespace orlena
