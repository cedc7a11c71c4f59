#pragma once

#include "framework/BridgeData.h"
#include "framework/Kavel.h"
#include "framework/MoveKavel.h"
#include "framework/Styles.h"
#include "framework/criadx2le.h"

namespace orlena {

/// The base of every screen and overlay: the centred frame with its masks, touches and gestures in frame
/// space, and the feedback, voices and requests that all screens give alike.
class XTLayer : public Layer {
public:
    /// Named for the edge that the finger came from.
    enum class XTTouchDirection { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };

    XTLayer();

    /// The bounce of a pressed button, whose size at rest is `scale`.
    static void buttonMotion(Node& sender, float scale);
    static void buttonMotion(Node& sender, float scale, SeCue cue);

    /// Adds an overlay, which slides up into place as it fades in.
    template <class T>
    std::shared_ptr<T> popIn(std::shared_ptr<T> overlay, int z) {
        if (!overlay) return nullptr;
        overlay->run(MoveKavel::modalUp(0.2, {0, 0}));
        return add(std::move(overlay), {.at = MoveKavel::lowered, .z = z, .opacity = 0});
    }

    /// A new voice cuts the layer's last one.
    void stopPlayVoice(int cue);
    void delayPlayVoice(double delay, int cue);

    static void setProgressNo(int progress);

    /// Sends the common body with `members` added, as the identity stands when it goes. The reply is dropped
    /// if this layer has gone by then.
    void post(const Endpoint& endpoint, RequestBody members, ReplyHandler onReply = {});

    void setScreenVisible(bool visible) { masks_->setVisible(visible); }
    void debagAdd(std::string_view text);
    void debagVisible(bool visible) { debagLabel->setVisible(visible); }

    /// Whether it hears touches at all, and if so how: screens hear what nothing else took, overlays swallow.
    void xtTouchEnabled(bool enabled);
    void xtTouchMode(TouchMode mode);

protected:
    // All points are in frame space.
    virtual void xtTouchesBegan(Vec2 /*point*/) {}
    virtual void xtTouchesMoved(Vec2 /*point*/) {}
    virtual void xtTouchesEnded(Vec2 /*point*/) {}
    virtual void xtTapGesture(Vec2 /*point*/) {}
    virtual void xtDoubleTapGesture(Vec2 /*point*/) {}
    virtual void xtLongTapGesture(Vec2 /*point*/) {}
    /// `speed` is in points per millisecond.
    virtual void xtSwipeGesture(XTTouchDirection /*direction*/, float /*distance*/, float /*speed*/) {}

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override { xtTouchEnabled(false); }

    BridgeData* bridgeData = BridgeData::sharedData();
    /// From the design area's lower left corner to the frame's.
    float marginX = 0;
    float marginY = 0;

    /// The screen's own music, which the screen starts and stops.
    PlaybackId bgmPlaybackId = noPlayback;
    PlaybackId voicePlaybackId = noPlayback;
    /// Of the last voice, rounded up to a tenth of a second.
    float voiceLength = 0;

private:
    void classifyGesture(float milliseconds);
    void tapHandler();

    Vec2 touchStart;
    Vec2 touchEnd;
    double touchStartTime = 0;
    bool touchMoved = false;
    int tapCount = 0;
    TouchMode listeningMode_ = TouchMode::allAtOnce;
    std::shared_ptr<Menu> masks_;
    std::shared_ptr<Label> debagLabel;
};

}  // namespace orlena
