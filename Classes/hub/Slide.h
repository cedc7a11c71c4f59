#pragma once

#include <utility>

#include "framework/Engine.h"

// The hub's panels, rows and titles all come and go sideways.

namespace orlena {

/// The three places across which things slide.
namespace lane {
inline constexpr float left = frame::width * -0.5F;
inline constexpr float middle = frame::width * 0.5F;
inline constexpr float right = frame::width * 1.5F;
}  // namespace lane

struct SlideTiming {
    double delay = 0;
    double seconds = 0.3;
};

/// Moves a node to a lane at its own height. A slide that was under way is called off, with its `onArrival`.
void slide(Node& node, float lane, SlideTiming timing = {}, std::function<void()> onArrival = {});
/// Puts a node in the right lane at once.
void park(Node& node);

/// The one panel of its kind. A panel that is leaving no longer counts as open and takes no touches.
template <class Panel = Node>
class PanelSlot {
public:
    bool isOpen() const { return open_; }
    /// Only while it is open.
    Panel* operator->() const { return panel_.lock().get(); }
    Panel& operator*() const { return *panel_.lock(); }

    /// Takes a panel that is on the screen, and cuts short the exit of the last one.
    Panel& hold(const std::shared_ptr<Panel>& panel) {
        if (const auto last = panel_.lock()) last->removeFromParent();
        panel_ = panel;
        open_ = true;
        return *panel;
    }

    /// Slides the open panel, if there is one, out and removes it.
    void dismiss(float to = lane::right) {
        const auto panel = panel_.lock();
        if (!std::exchange(open_, false) || !panel) return;
        panel->setTouchable(false);
        slide(*panel, to, {}, [leaving = panel.get()] { leaving->removeFromParent(); });
    }

private:
    std::weak_ptr<Panel> panel_;
    bool open_ = false;
};

}  // namespace orlena
