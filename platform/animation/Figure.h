#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Node.h"

namespace platform {

/// Plays a character of the animation library. Its origin is between the feet and its size is zero.
/// It ignores inherited opacity; its own opacity fades it as a whole, and its colour tints every part.
class Figure : public Node {
public:
    explicit Figure(std::string_view project);

    /// Plays an animation such as "1/2" `loops` times, 0 being for ever. The start frame wraps.
    void play(std::string_view animation, int loops = 0, int startFrame = 0);
    int frame() const;

    /// Hidden parts stay hidden when the animation changes.
    void setPartVisible(std::string_view part, bool visible);
    /// Mirrors the figure left to right about its origin.
    void setFlipped(bool flipped);
    bool flipped() const;

    const std::string& project() const;
    const std::string& animation() const;

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& transform, float alpha) override;
};

/// A figure that plays `animation` for ever.
std::shared_ptr<Figure> figure(std::string_view project, std::string_view animation);

}  // namespace platform
