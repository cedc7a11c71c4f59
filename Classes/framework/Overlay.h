#pragma once

#include "framework/XTLayer.h"

namespace orlena {

/// A layer over a screen. It swallows every touch, and leaves the masks to the screen below.
class Overlay : public XTLayer {
public:
    Overlay();

    /// Slides down, fades and removes itself. From now on its buttons do nothing, so a double tap cannot
    /// pay or reward twice.
    void close(double seconds);
    bool closing() const { return closing_; }

protected:
    /// The same with a way out of its own, which ends by removing the overlay.
    void close(Action leaving);
    /// The same way out, for a panel whose buttons stay harmless meanwhile.
    void slideOut(double seconds);

    /// A rectangle over the whole frame.
    std::shared_ptr<Sprite> addBackdrop(int opacity, Color color = color::black,
                                        Size size = frame::backdropSize);
    /// The round button on a panel's upper right corner, which calls `slideOut`.
    void addCloseButton(Node& panel);

private:
    bool closing_ = false;
};

}  // namespace orlena
