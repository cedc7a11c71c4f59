/*
 * Builds the settings panel from the stored preferences and lets its buttons change them. A press
 * that would change nothing is dropped before any feedback; otherwise the handler gives feedback,
 * stores the value, updates the panel and passes the change on. The grip goes to an optional
 * callback, a volume to applyVolume.
 */
#include "framework/Config.h"

#include "framework/Startup.h"
#include "framework/VolumeData.h"
#include "framework/Widgets.h"

namespace orlena {
namespace {

using Volume = Preferences::Volume;

constexpr float gripScale = 0.5F;

// Anchored at the left, so that captions of different lengths begin on one line.
void addCaption(Node& panel, std::string text, double up) {
    panel.add(label(std::move(text), style::outlined(32, ink::sand)),
              {.at = panel.fraction(0.1, up), .anchor = Anchor::left});
}

}  // namespace

bool Config::init() {
    createData();
    return true;
}

void Config::createData() {
    backdrop = addBackdrop(192);
    const auto panel = add(sprite("res/config/frame3.png"), {.at = frame::centre, .cascade = true});
    addGripRow(*panel);
    addVolumeRow(*panel, "音楽", 0.62, Volume::music);
    addVolumeRow(*panel, "効果音", 0.38, Volume::effects);
    addVolumeRow(*panel, "ボイス", 0.14, Volume::voices);
    addCloseButton(*panel);
}

void Config::addGripRow(Node& panel) {
    constexpr double up = 0.86;
    const auto addGrip = [&](std::string text, double across, bool leftHand) {
        const auto choose = [this, leftHand](Button& sender) { chooseGrip(sender, leftHand); };
        return panel.add(captioned(button("res/dialog/yes.png", choose), std::move(text), style::heavy(54)),
                         {.at = panel.fraction(across, up), .scale = gripScale, .z = 1});
    };
    addCaption(panel, "持ち手", up);
    leftHandItem = addGrip("左持ち", 0.5, true);
    rightHandItem = addGrip("右持ち", 0.8, false);
    isLeftHand = preferences().leftHand();
    // Comes last because it needs both buttons and the stored grip.
    showGrip();
}

void Config::chooseGrip(Button& sender, bool leftHand) {
    if (leftHand == isLeftHand) return;
    buttonMotion(sender, gripScale, SeCue::ORGEL1);
    preferences().setLeftHand(leftHand);
    isLeftHand = leftHand;
    showGrip();
    // Called after the grip is stored and shown, so the callback can already read the new one. It
    // is empty unless gameMode() has set it.
    if (onHandChanged) onHandChanged();
}

void Config::showGrip() {
    leftHandItem->setOpacity(isLeftHand ? 255 : 64);
    rightHandItem->setOpacity(isLeftHand ? 64 : 255);
}

void Config::addVolumeRow(Node& panel, std::string caption, double up, Volume volume) {
    addCaption(panel, std::move(caption), up);
    const auto meter = panel.add(VolumeData::create(), {.at = panel.fraction(0.65, up)});
    meter->setVolume(preferences().volumeStep(volume));

    // Makes the handler for one arrow. It holds the meter but no step, and reads the step at each
    // press, so repeated presses add up.
    const auto changeBy = [this, meter, volume](int change) {
        return [this, meter, volume, change](Button& sender) {
            const int step = meter->getVol() + change;
            // At step 0 the left arrow would give -1, so the press ends here without sound or
            // motion.
            if (step < 0 || step > Preferences::loudestStep) return;
            buttonMotion(sender, 1);
            if (volume == Volume::voices) {
                stopPlayVoice(change < 0 ? voice::quieter : voice::louder);
            } else {
                criadx2le::play(change < 0 ? SeCue::ORGEL2 : SeCue::ORGEL1);
            }
            meter->setVolume(step);
            preferences().setVolumeStep(volume, step);
            // Receives the kind of volume but not the step, which is why the step is stored first.
            applyVolume(volume);
        };
    };
    panel.add(button("res/config/left.png", changeBy(-1)), {.at = panel.fraction(0.4, up), .z = 1});
    panel.add(button("res/config/right.png", changeBy(+1)), {.at = panel.fraction(0.9, up), .z = 1});
}

}  // namespace orlena
