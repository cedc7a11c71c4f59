#pragma once

#include "framework/Overlay.h"

namespace orlena {

/// Hides the board while play is halted, so that the stopped clock buys no time to think. Any touch ends it.
class Pause : public Overlay {
public:
    /// `onClose` is called once, when the board is in full view again.
    static std::shared_ptr<Pause> create(std::function<void()> onClose) {
        return make<Pause>(std::move(onClose));
    }
    static ScenePtr scene(std::function<void()> onClose) { return sceneOf(create(std::move(onClose))); }
    bool init(std::function<void()> onClose);

protected:
    void xtTouchesEnded(Vec2 point) override;

private:
    void createData();

    std::shared_ptr<Sprite> backdrop;
    std::function<void()> closeCallback;
    bool isClosing = false;
};

}  // namespace orlena
