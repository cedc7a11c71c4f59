#pragma once

#include "framework/XTLayer.h"
#include "platform/ads/Ads.h"

namespace orlena {

/// A screen that offers a rewarded video, and looks after the music around it.
class RewardedLayer : public XTLayer, public AdActionListener, public AdVideoListener {
public:
    static constexpr const char* placement = "placement-1";

    void onAdAction(AdAction action) override;
    void onVideoFinished() override { endVideo(true); }
    void onVideoError() override { endVideo(false); }

protected:
    /// Call from `init`: this screen hears the ads from now on.
    void listenToAds();
    /// Pauses and ducks the music, and shows the video.
    static void showVideo();
    static void restoreMusicVolume();

    /// The video was watched to its end. The music plays again, but ducked until `restoreMusicVolume`.
    virtual void onVideoWatched() = 0;

private:
    void endVideo(bool watched);
};

}  // namespace orlena
