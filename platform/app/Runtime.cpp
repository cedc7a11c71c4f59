/*
 * Builds the services, files before the settings and secrets that take them, and runs each frame
 * in a fixed order.
 */
#include "platform/app/Runtime.h"

namespace platform {

Runtime::Runtime(const Options& options)
    : system_(options.system),
      files_(options.assetFolder, options.dataFolder),
      settings_(*files_),
      secrets_(*files_, options.keyStore),
      http_(options.dataFolder / "cookies.txt"),
      audio_(options.assetFolder, options.audio),
      pictures_(options.assetFolder),
      fonts_(options.assetFolder),
      animations_(options.assetFolder) {}

void Runtime::step(float seconds) {
    system_->advance(seconds);  // the wall clock runs on in the background
    if (director_->paused()) return;
    // Replies and ad events come before the director's step, so scenes can act on them in the same
    // frame. While it is paused they wait.
    http_->deliver();
    ads_->deliver();
    director_->step(seconds);
    audio_->advance(seconds);
}

}  // namespace platform
