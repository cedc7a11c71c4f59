#pragma once

#include "framework/Overlay.h"

namespace orlena {

/// Covers a screen while it waits for the server.
class Load : public Overlay {
public:
    using Handler = std::function<void(Load&)>;

    static std::shared_ptr<Load> create(Handler onEnd = {}) { return make<Load>(std::move(onEnd)); }
    static ScenePtr scene(Handler onEnd) { return sceneOf(create(std::move(onEnd))); }
    bool init(Handler onEnd);

    /// Fades out, calls `onEnd` and removes itself.
    void endLoad();

private:
    Handler onEnd;
    std::shared_ptr<Sprite> backdrop;
};

/// The slate cloth, with the clock on it, of the waiting and pause screens. It fades as one.
std::shared_ptr<Sprite> addClockBackdrop(Node& overlay, int opacity, const NodePtr& caption,
                                         float captionGap);

}  // namespace orlena
