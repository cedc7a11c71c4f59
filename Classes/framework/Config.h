#pragma once

#include "framework/Overlay.h"

namespace orlena {

/// The settings overlay: the grip and the three volumes. Every change is stored and applied at once.
class Config : public Overlay {
public:
    static std::shared_ptr<Config> create() { return make<Config>(); }
    static ScenePtr scene() { return sceneOf(create()); }
    bool init();

    void changeBackOpacity(int opacity) { backdrop->set({.opacity = opacity}); }
    /// For a play scene, which lays its buttons out anew when the grip changes.
    void gameMode(std::function<void()> callback) { onHandChanged = std::move(callback); }

private:
    void createData();
    void addGripRow(Node& panel);
    void addVolumeRow(Node& panel, std::string caption, double up, Preferences::Volume volume);
    void chooseGrip(Button& sender, bool leftHand);
    void showGrip();

    std::shared_ptr<Button> leftHandItem;
    std::shared_ptr<Button> rightHandItem;
    std::shared_ptr<Sprite> backdrop;
    std::function<void()> onHandChanged;
    bool isLeftHand = true;
};

}  // namespace orlena
