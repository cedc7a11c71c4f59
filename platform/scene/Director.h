#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/TouchRouter.h"

namespace platform {

class EditBox;

/// Runs one scene at a time: steps it, draws it, gives it the input, and fades to the next.
class Director {
public:
    Director() = default;
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    /// The area, in points, that the window shows whole.
    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }

    /// Starts a scene at once, in place of whatever runs.
    void run(ScenePtr scene);
    /// Fades through black to the scene that `build` makes. While a change is under way no touch is
    /// delivered, and a further request is refused before its scene is built.
    bool changeScene(double seconds, const std::function<ScenePtr()>& build);
    bool changing() const { return changing_; }
    /// The running scene; during a fade, the new one.
    const ScenePtr& scene() const { return scene_; }

    /// Lays a scene over the running one, which takes all input; null takes it away again.
    void setCover(ScenePtr cover);
    const ScenePtr& cover() const { return cover_; }

    /// One frame. A long stall counts as a short frame, and nothing moves while paused.
    void step(float seconds);
    void draw(Renderer& renderer);
    /// Seconds stepped so far.
    double time() const { return time_; }

    void pause();
    void resume() { paused_ = false; }
    bool paused() const { return paused_; }

    // Input, in points of the design area.
    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();
    void wheel(Vec2 point, float notches);

    /// The edit box that has the focus, if any.
    std::shared_ptr<EditBox> editing() const;
    void setEditing(const std::shared_ptr<EditBox>& box) { editing_ = box; }

private:
    Node* inputRoot() const;
    void stepScene(const ScenePtr& scene, float seconds);
    void stepFade(float seconds);
    void dismiss(ScenePtr& scene);
    void releaseDismissed();

    Size designSize_;
    ScenePtr scene_;
    ScenePtr outgoing_;
    ScenePtr cover_;
    std::vector<ScenePtr> dismissed_;
    std::vector<NodePtr> busy_;
    TouchRouter touches_;
    Vec2 touchStart_;
    std::weak_ptr<EditBox> editing_;
    double time_ = 0;
    double fadeLength_ = 0;
    double fadeElapsed_ = 0;
    bool changing_ = false;
    bool paused_ = false;
};

}  // namespace platform
