/*
 * Maps typed preferences to string keys in the settings store. Nothing is cached here, so getters
 * read the store afresh, some with a default or a clamp. Setters end in store(), which sets one
 * value and flushes.
 */
#include "data/Preferences.h"

#include <algorithm>
#include <array>
#include <limits>

namespace orlena {
namespace {

std::string_view keyOf(Preferences::Volume volume) {
    // The names follow the order of the enumerators, so a new enumerator needs its key at the same
    // position; at() throws past the end. The returned view is of a string literal, so it outlives
    // the temporary array.
    return std::array{"bgmVol", "seVol", "voiceVol"}.at(static_cast<std::size_t>(volume));
}

std::string_view keyOf(Preferences::Flag flag) {
    return std::array{"change1", "ex_tips", "ex600", "ex700"}.at(static_cast<std::size_t>(flag));
}

/// The counters are stored in 32 bits; one that outgrows them must not wrap round to a debt.
int storable(std::int64_t count) {
    // 3,000,000,000 becomes 2,147,483,647, and -5 becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

bool Preferences::leftHand() const {
    return settings_->getBool("leftHand", true);
}

void Preferences::setLeftHand(bool leftHand) {
    store("leftHand", leftHand);
}

int Preferences::volumeStep(Volume volume) const {
    // The range is enforced on reading, not on storing: a stored 14 comes back as 10.
    return std::clamp(settings_->getInt(keyOf(volume), loudestStep), 0, loudestStep);
}

void Preferences::setVolumeStep(Volume volume, int step) {
    store(keyOf(volume), step);
}

float Preferences::gain(Volume volume) const {
    return static_cast<float>(volumeStep(volume) * 0.1);
}

int Preferences::progressNo() const {
    return settings_->getInt("progressNo");
}

void Preferences::setProgressNo(int progress) {
    store("progressNo", progress);
}

Currencies Preferences::currencies() const {
    return {settings_->getInt("can"), settings_->getInt("candle"), settings_->getInt("coin")};
}

void Preferences::setCurrencies(const Currencies& currencies) {
    // Only the last of the three goes through store(), so one flush follows all of them.
    settings_->set("candle", storable(currencies.candle));
    settings_->set("coin", storable(currencies.coin));
    store("can", storable(currencies.can));
}

bool Preferences::flag(Flag flag) const {
    return settings_->getBool(keyOf(flag));
}

void Preferences::setFlag(Flag flag, bool value) {
    store(keyOf(flag), value);
}

void Preferences::store(std::string_view key, platform::Value value) {
    settings_->set(key, std::move(value));
    settings_->flush();
}

}  // namespace orlena
