#pragma once

#include <filesystem>

#include "platform/ads/Ads.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/app/System.h"
#include "platform/audio/Audio.h"
#include "platform/base/Service.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Picture.h"
#include "platform/scene/Director.h"
#include "platform/storage/Files.h"
#include "platform/storage/Secrets.h"
#include "platform/storage/Settings.h"
#include "platform/text/Fonts.h"

namespace platform {

/// Owns one of every service, which `service<T>()` finds while it lives, and steps them frame by frame.
class Runtime {
public:
    struct Options {
        std::filesystem::path assetFolder;
        std::filesystem::path dataFolder;
        Audio::Output audio = Audio::Output::silent;
        KeyStore keyStore = KeyStore::file;
        System::Overrides system;
    };

    /// Throws `std::runtime_error`, with a line fit for the player, when a folder cannot be used.
    explicit Runtime(const Options& options);

    /// Delivers replies and ad events, then moves everything on.
    void step(float seconds);

private:
    // The director comes last, so that scenes go before the services they use.
    Provided<System> system_;
    Provided<Files> files_;
    Provided<Settings> settings_;
    Provided<Secrets> secrets_;
    Provided<HttpClient> http_;
    Provided<Audio> audio_;
    Provided<PictureCache> pictures_;
    Provided<Fonts> fonts_;
    Provided<AnimationLibrary> animations_;
    Provided<Ads> ads_;
    Provided<Director> director_;
};

}  // namespace platform
