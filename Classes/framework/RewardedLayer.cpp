#include "framework/RewardedLayer.h"

namespace orlena {

void RewardedLayer::listenToAds() {
    const auto self = std::static_pointer_cast<RewardedLayer>(shared_from_this());
    service<Ads>().setActionListener(self);
    service<Ads>().setVideoListener(self);
}

void RewardedLayer::showVideo() {
    criadx2le::pause(SoundSlot::BGM, true);
    criadx2le::adStart(preferences().gain(Preferences::Volume::music));
    service<Ads>().show(placement);
}

void RewardedLayer::restoreMusicVolume() {
    criadx2le::adEnd(preferences().gain(Preferences::Volume::music));
}

void RewardedLayer::onAdAction(AdAction action) {
    if (action != AdAction::started) endVideo(action == AdAction::ended);
}

void RewardedLayer::endVideo(bool watched) {
    // Only the end of the video lets the music go on, even where its screen has gone.
    criadx2le::pause(SoundSlot::BGM, false);
    if (gone()) return;
    if (watched) {
        onVideoWatched();
    } else {
        restoreMusicVolume();
    }
}

}  // namespace orlena
