#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/render/Picture.h"
#include "platform/render/Viewport.h"

namespace platform {

class Batches;
class Window;

/// How something is drawn: its colour multiplies a picture, or fills a shape.
struct Paint {
    Color color;
    float alpha = 1;
    Blend blend = Blend::normal;
};

/// Draws in design points, y upwards. Every `transform` maps the caller's space into the design area.
class Renderer {
public:
    /// Throws `std::runtime_error`, with a line fit for the player, when there is no OpenGL.
    explicit Renderer(Window& window);
    ~Renderer();

    /// Starts a black frame, in which the window shows a design area of this size whole.
    void beginFrame(Size designSize);
    /// What has been drawn of the frame so far.
    Image capture();
    /// Waits until the graphics driver has done all that was asked.
    void finish();
    void present();

    /// Stretches `source` (pixels, measured from the picture's top left) over `target`. Only what would be
    /// seen waits for the picture's pixels; false when they turn out to be lost, and nothing is drawn.
    bool drawPicture(Picture& picture, const Rect& source, const Rect& target, const Transform& transform,
                     const Paint& paint);
    void fillRect(const Rect& rect, const Transform& transform, const Paint& paint);
    /// Every three corners are one triangle.
    void fillTriangles(std::span<const Vec2> corners, const Transform& transform, const Paint& paint);

    /// Confines drawing to `area` of the design area, within any clip already in force.
    void pushClip(const Rect& area);
    void popClip();
    /// The part of the design area that drawing can reach now.
    Rect visibleArea() const { return clips_.back(); }

    /// What is drawn between the two calls, all within `area`, fades as one picture.
    void beginGroup(const Rect& area);
    void endGroup(float alpha);

    // For what is made to match the display's pixels, such as glyphs.
    const Viewport& viewport() const { return viewport_; }
    /// How many frames have begun.
    long frameCount() const { return frameCount_; }
    std::shared_ptr<Texture> makeTexture(int width, int height);
    void drawTexture(const std::shared_ptr<Texture>& texture, const Rect& source, const Rect& target,
                     const Transform& transform, const Paint& paint);

private:
    bool shows(const Rect& target, const Transform& transform, const Paint& paint) const;
    void flush();
    void applyClip();
    void applyTarget();

    Window& window_;
    std::shared_ptr<SDL_Renderer> sdl_;
    std::unique_ptr<Batches> batches_;
    Viewport viewport_;
    long frameCount_ = 0;
    /// The design area, then each clip in force, already cut down to the one before it.
    std::vector<Rect> clips_{Rect{}};
    /// One for each depth of group, kept from frame to frame.
    std::vector<std::shared_ptr<Texture>> groupCanvases_;
    std::size_t groupDepth_ = 0;
};

}  // namespace platform
