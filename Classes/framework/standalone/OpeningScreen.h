#pragma once

#include "framework/XTLayer.h"

namespace orlena {

/// A still screen that any touch leaves for the hub.
class OpeningScreen : public XTLayer {
public:
    OpeningScreen() { xtTouchEnabled(true); }

    void startTitle();

protected:
    void xtTouchesEnded(Vec2 /*point*/) override { startTitle(); }

private:
    bool titleStarted = false;
};

/// The maker's logo, which fades by itself.
class LogoScene : public OpeningScreen {
public:
    static ScenePtr scene() { return sceneOf(make<LogoScene>()); }
    bool init();

private:
    void logoCreate();
};

/// The game's name, and an invitation to start.
class TitleScene : public OpeningScreen {
public:
    static ScenePtr scene() { return sceneOf(make<TitleScene>()); }
    bool init();

private:
    void titleCreate();
};

}  // namespace orlena
