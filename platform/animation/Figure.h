#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/scene/Node.h"

namespace platform {

class Picture;
struct Project;

/// Plays a character of the animation library. Its origin is between the feet and its size is zero.
/// It ignores inherited opacity; its own opacity fades it as a whole, and its colour tints every part.
class Figure : public Node {
public:
    /// It stands still in the project's first animation. With an unknown project it shows nothing.
    explicit Figure(std::string_view project);

    /// Plays an animation such as "1/2" `loops` times, 0 being for ever. The start frame wraps. An unknown
    /// animation changes nothing.
    void play(std::string_view animation, int loops = 0, int startFrame = 0);
    int frame() const { return static_cast<int>(frame_); }

    /// Hidden parts stay hidden when the animation changes.
    void setPartVisible(std::string_view part, bool visible);
    bool partVisible(std::string_view part) const { return !hiddenParts_.contains(part); }
    /// Mirrors the figure left to right about its origin.
    void setFlipped(bool flipped) { flipped_ = flipped; }
    bool flipped() const { return flipped_; }

    const std::string& project() const { return projectName_; }
    const std::string& animation() const { return animation_; }

protected:
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& transform, float alpha) override;

private:
    std::string projectName_;
    std::shared_ptr<const Project> project_;
    std::vector<std::shared_ptr<Picture>> atlases_;
    std::string animation_;
    std::set<std::string, std::less<>> hiddenParts_;
    double frame_ = 0;
    std::optional<int> loopsLeft_;
    bool flipped_ = false;
};

/// A figure that plays `animation` for ever.
std::shared_ptr<Figure> figure(std::string_view project, std::string_view animation);

}  // namespace platform
