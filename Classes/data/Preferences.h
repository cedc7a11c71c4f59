#pragma once

#include <cstdint>

#include "platform/storage/Settings.h"

namespace orlena {

/// What the player pays with.
struct Currencies {
    std::int64_t can = 0;     ///< skip tickets
    std::int64_t candle = 0;  ///< hint tickets
    std::int64_t coin = 0;
};

/// The settings store under the game's own names. Every change is flushed at once.
class Preferences {
public:
    enum class Volume { music, effects, voices };
    /// Things that happen once and stay so.
    enum class Flag { progressMigrated, extraTipsSeen, ex600, ex700 };

    static constexpr int loudestStep = 10;

    explicit Preferences(platform::Settings& settings) : settings_(&settings) {}

    bool leftHand() const;
    void setLeftHand(bool leftHand);

    /// From 0 to `loudestStep`.
    int volumeStep(Volume volume) const;
    void setVolumeStep(Volume volume, int step);
    float gain(Volume volume) const;

    int progressNo() const;
    void setProgressNo(int progress);

    Currencies currencies() const;
    void setCurrencies(const Currencies& currencies);

    bool flag(Flag flag) const;
    void setFlag(Flag flag, bool value = true);

private:
    void store(std::string_view key, platform::Value value);

    platform::Settings* settings_;
};

}  // namespace orlena
