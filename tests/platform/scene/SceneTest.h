/*
 * Starts a runtime with a temporary data folder, runs an empty scene and lets tests move time on
 * frame by frame. Callbacks leave their notes in one list, in the order they ran.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/app/Runtime.h"
#include "tests/support/TempFolder.h"

namespace platform {

/// A running, empty scene on the fixed clock.
class SceneTest : public testing::Test {
protected:
    SceneTest() {
        director.setDesignSize({640, 1138});
        director.run(scene);
    }

    void wait(double seconds) {
        // Rounded, since a product such as 0.29 × 60 may fall just short of a whole frame.
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) runtime.step(1.0F / 60);
    }

    void tap(Vec2 point) {
        director.touchBegan(point);
        director.touchEnded(point);
    }

    /// A callback, for any arguments, that notes `event` in `heard`.
    auto note(std::string event) {
        return [this, event = std::move(event)](auto&&...) { heard.push_back(event); };
    }
    Action noting(std::string event) { return act::call(std::function<void()>(note(std::move(event)))); }

    std::vector<std::string> heard;
    TempFolder data;
    // Must come after the folder whose path it takes, and before the director, which is fetched as
    // a service.
    Runtime runtime{{.assetFolder = ORLENA_ASSET_DIR, .dataFolder = data.path()}};
    Director& director = service<Director>();
    ScenePtr scene = sceneOf(nullptr);
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return (arg - Vec2{x, y}).length() < 0.01F;
}

}  // namespace platform
