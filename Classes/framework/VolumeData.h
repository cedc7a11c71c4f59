#pragma once

#include <array>

#include "framework/Engine.h"

namespace orlena {

/// A meter of five rising bars, each of which stands for two volume steps.
class VolumeData : public Sprite {
public:
    static std::shared_ptr<VolumeData> create() { return make<VolumeData>(); }
    bool init();

    /// Shows a step, clamped to what the meter has.
    void setVolume(int step);
    int getVol() const { return volumeStep; }
    /// Stores a step without showing it.
    void setVol(int step) { volumeStep = step; }

private:
    std::shared_ptr<Label> valueLabel;
    std::array<std::shared_ptr<Sprite>, 5> barFills;
    int volumeStep = 0;
};

}  // namespace orlena
