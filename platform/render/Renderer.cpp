/*
 * Draws pictures, textures and plain shapes by turning them into triangles in window pixels, which
 * gather in `batches_` until something forces them out. Between `beginFrame` and `present`, each
 * change of clip or target flushes first, because waiting shapes must be drawn under the state in
 * which they were added. Clips nest on the stack `clips_`. Groups nest as well, each drawn into a
 * canvas of its own that `endGroup` lays over the target beneath, so every push or begin needs its
 * matching pop or end.
 */
#include "platform/render/Renderer.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "platform/render/Batches.h"
#include "platform/render/Sdl.h"
#include "platform/render/Window.h"

namespace platform {
namespace {

/// A picture is drawn from its half-size copy from about the scale at which that needs no enlarging.
constexpr float halfSizeScale = 0.52F;

// Gives source + target * (1 - source alpha), for colour and alpha alike. The source is not
// multiplied by its alpha again, as its colours already are.
SDL_BlendMode premultipliedOver() {
    static const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

SDL_BlendMode blendMode(bool opaqueSource, const Paint& paint) {
    // Such a source replaces what is under it, so the target need not be read and blended. At an
    // alpha of 0.5 even an opaque picture has to blend.
    const bool hidesWhatIsUnder = opaqueSource && paint.alpha >= 1 && paint.blend == Blend::normal;
    return hidesWhatIsUnder ? SDL_BLENDMODE_NONE : premultipliedOver();
}

/// Premultiplied. Light that is added is colour that covers nothing, so both blends share one mode.
SDL_Color vertexColor(const Paint& paint) {
    // Colour 200 at alpha 0.5 becomes 100. A normal blend gives the vertex alpha 128, which keeps
    // about half of what is under it; an additive one gives alpha 0, which keeps all of it and
    // adds the 100.
    const float alpha = std::clamp(paint.alpha, 0.0F, 1.0F);
    const auto scaled = [alpha](float channel) { return static_cast<Uint8>(std::lround(channel * alpha)); };
    return {scaled(paint.color.red), scaled(paint.color.green), scaled(paint.color.blue),
            scaled(paint.blend == Blend::additive ? 0 : 255)};
}

/// Two triangles. `source` is in pixels of a texture of `textureSize`.
std::array<SDL_Vertex, 6> quad(const Rect& target, const Transform& toPixels, const Paint& paint,
                               const Rect& source = {}, Size textureSize = {1, 1}) {
    // `up` counts upwards in the target but texture rows count downwards, hence `1 - up`. The
    // clamp holds coordinates that fall just outside the texture to its edge. With the default
    // source they are all 0, which suits plain colour.
    const auto corner = [&, color = vertexColor(paint)](float across, float up) {
        const Vec2 at = toPixels.apply(target.origin + target.size.fraction(across, up));
        const Vec2 from = source.origin + source.size.fraction(across, 1 - up);
        return SDL_Vertex{{at.x, at.y},
                          color,
                          {std::clamp(from.x / textureSize.width, 0.0F, 1.0F),
                           std::clamp(from.y / textureSize.height, 0.0F, 1.0F)}};
    };
    const SDL_Vertex topLeft = corner(0, 1);
    const SDL_Vertex bottomRight = corner(1, 0);
    return {topLeft, corner(1, 1), bottomRight, topLeft, bottomRight, corner(0, 0)};
}

/// Where `part` of `source`, whose rows count downwards, lands when all of that is stretched over `target`.
Rect placeOf(const Rect& part, const Rect& source, const Rect& target) {
    // Take a 100 by 100 source stretched over a 50 by 50 target at the origin. A part with columns
    // 10 to 30 and rows 20 to 60 lands at x 5, with its bottom at (100 - 60) * 0.5 = 20, and is 10
    // wide and 20 high.
    if (part == source) return target;
    const float across = target.size.width / source.size.width;
    const float up = target.size.height / source.size.height;
    return {target.origin + Vec2{(part.left() - source.left()) * across, (source.top() - part.top()) * up},
            {part.size.width * across, part.size.height * up}};
}

// Rounds the edges and not the size, so that areas which share an edge still meet. From 10.4 to
// 20.6 gives 10 to 21, a width of 11, where rounding the width of 10.2 would give 10.
SDL_Rect wholePixels(const Rect& rect) {
    const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = nearest(rect.left());
    const int top = nearest(rect.bottom());  // Pixels count downwards.
    return {left, top, nearest(rect.right()) - left, nearest(rect.top()) - top};
}

}  // namespace

Renderer::Renderer(Window& window) : window_(window), batches_(std::make_unique<Batches>()) {
    // The hints come first, since SDL reads them when it makes the renderer and its textures.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    sdl_ = SdlPointer<SDL_Renderer>(SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_ACCELERATED));
    if (!sdl_) throw std::runtime_error(fmt::format("cannot draw with OpenGL ({})", SDL_GetError()));
    // Asked for apart: where the driver has no vsync, the flag would make SDL imitate it by sleeping.
    SDL_GL_SetSwapInterval(1);
}

Renderer::~Renderer() = default;

void Renderer::flush() {
    batches_->flush(sdl_.get());
}

void Renderer::beginFrame(Size designSize) {
    flush();
    ++frameCount_;
    const Size pixels = window_.pixels();
    // Group canvases are as large as the window, so a change of its size makes them useless.
    if (pixels != viewport_.pixels()) groupCanvases_.clear();
    viewport_ = {designSize, pixels};
    clips_ = {Rect{{}, designSize}};
    SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, 255);
    SDL_RenderClear(sdl_.get());
    applyClip();
}

// Call it after `beginFrame`, which sets the size used here, and before `present`, after which SDL
// no longer promises what the back buffer holds.
Image Renderer::capture() {
    flush();
    Image image(static_cast<int>(viewport_.pixels().width), static_cast<int>(viewport_.pixels().height));
    SDL_RenderReadPixels(sdl_.get(), nullptr, imageFormat, image.pixels.data(), image.width * bytesPerPixel);
    return image;
}

void Renderer::finish() {
    flush();
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading a pixel back makes the driver complete all drawing that came before. Its value is
    // not used.
    SDL_RenderReadPixels(sdl_.get(), &corner, imageFormat, &pixel, bytesPerPixel);
}

void Renderer::present() {
    flush();
    SDL_RenderPresent(sdl_.get());
}

bool Renderer::shows(const Rect& target, const Transform& transform, const Paint& paint) const {
    // Tests the box around the transformed target, so a turned shape may pass though only an empty
    // corner of its box is in view.
    return paint.alpha > 0 && !transform.bounds(target).intersection(visibleArea()).empty();
}

bool Renderer::drawPicture(Picture& picture, const Rect& source, const Rect& target,
                           const Transform& transform, const Paint& paint) {
    // Comes before `decode`, so that a picture out of view is never waited for. It also keeps a
    // source without size out of the divisions below.
    if (source.empty() || !shows(target, transform, paint)) return true;
    if (!picture.decode()) return false;

    const Transform toPixels = viewport_.toPixels() * transform;
    // Window pixels for each source pixel, along whichever axis has more, so that the level chosen
    // is sharp enough for both.
    const float scale = std::max(toPixels.xAxis.length() * target.size.width / source.size.width,
                                 toPixels.yAxis.length() * target.size.height / source.size.height);
    std::size_t level = 0;
    float levelScale = 1;
    // A scale of 0.3 is below 0.52 but not below 0.26, so it takes level 1, the half-size copy. A
    // scale of 0.2 goes on to level 2.
    while (level + 1 < picture.levels_.size() && scale < levelScale * halfSizeScale) {
        ++level;
        levelScale /= 2;
    }

    // Clear margins cost as much to fill as anything else. Filtering reaches a little way into them.
    const Rect inked = source.intersection(picture.content_.grown(2 / levelScale));
    if (inked.empty()) return true;
    // Takes source pixels to those of the chosen level: at level 2, column 40 becomes column 10.
    const Transform toLevel{{levelScale, 0}, {0, levelScale}, {}};
    const auto& texture = picture.texture(sdl_, level);
    batches_->add(
        texture, blendMode(picture.opaque(), paint),
        quad(placeOf(inked, source, target), toPixels, paint, toLevel.bounds(inked), texture->size()));
    return true;
}

std::shared_ptr<Texture> Renderer::makeTexture(int width, int height) {
    return std::make_shared<Texture>(sdl_, width, height, Texture::Use::drawnFrom);
}

void Renderer::drawTexture(const std::shared_ptr<Texture>& texture, const Rect& source, const Rect& target,
                           const Transform& transform, const Paint& paint) {
    if (!shows(target, transform, paint)) return;
    // Always blended, as nothing here tells whether the texture is opaque. Its pixels must be
    // premultiplied.
    batches_->add(texture, premultipliedOver(),
                  quad(target, viewport_.toPixels() * transform, paint, source, texture->size()));
}

void Renderer::fillRect(const Rect& rect, const Transform& transform, const Paint& paint) {
    if (!shows(rect, transform, paint)) return;
    batches_->add(nullptr, blendMode(/*opaqueSource=*/true, paint),
                  quad(rect, viewport_.toPixels() * transform, paint));
}

void Renderer::fillTriangles(std::span<const Vec2> corners, const Transform& transform, const Paint& paint) {
    // Shapes are not tested against the visible area one by one; the clip cuts off what lies
    // outside.
    if (paint.alpha <= 0 || visibleArea().empty()) return;
    const Transform toPixels = viewport_.toPixels() * transform;
    const SDL_Color color = vertexColor(paint);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(corners.size());
    for (const Vec2 corner : corners) {
        const Vec2 at = toPixels.apply(corner);
        vertices.push_back({{at.x, at.y}, color, {}});
    }
    batches_->add(nullptr, blendMode(/*opaqueSource=*/true, paint), vertices);
}

void Renderer::pushClip(const Rect& area) {
    // Intersecting means that an inner clip can only narrow the outer one.
    clips_.push_back(area.intersection(visibleArea()));
    applyClip();
}

void Renderer::popClip() {
    clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    // Shapes still waiting were added under the old clip, and must be drawn before it changes.
    flush();
    const SDL_Rect clip = wholePixels(viewport_.toPixels().bounds(visibleArea()));
    SDL_RenderSetClipRect(sdl_.get(), &clip);
}

void Renderer::applyTarget() {
    flush();
    // Depth 0 is the window, and depth 1 draws into canvas 0. The clip has to be set again
    // afterwards, because SDL does not carry it over to a texture target.
    SDL_SetRenderTarget(sdl_.get(), groupDepth_ == 0 ? nullptr : groupCanvases_[groupDepth_ - 1]->handle());
    applyClip();
}

void Renderer::beginGroup(const Rect& area) {
    // The first group at each depth makes the canvas, and later ones reuse it. What they left on
    // it is why the area is wiped below.
    if (groupDepth_++ == groupCanvases_.size()) {
        const auto [width, height] = viewport_.pixels();
        groupCanvases_.push_back(std::make_shared<Texture>(sdl_, width, height, Texture::Use::drawnInto));
    }
    clips_.push_back(area.intersection(visibleArea()));
    applyTarget();
    // Clearing would wipe the whole canvas; a fill keeps to the clip.
    SDL_SetRenderDrawBlendMode(sdl_.get(), SDL_BLENDMODE_NONE);
    // Clear pixels have to replace the old ones. Blended over them, an alpha of 0 would change
    // nothing.
    SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, 0);
    SDL_RenderFillRect(sdl_.get(), nullptr);
}

void Renderer::endGroup(float alpha) {
    const auto& canvas = groupCanvases_[--groupDepth_];
    applyTarget();
    const Rect whole{{}, canvas->size()};
    // The canvas already matches the window pixel for pixel, so only the direction of y is turned:
    // at a height of 100, a y of 100 becomes row 0.
    const Transform upright{{1, 0}, {0, -1}, {0, whole.top()}};
    batches_->add(canvas, premultipliedOver(), quad(whole, upright, {.alpha = alpha}, whole, whole.size));
    // Comes last, since its flush draws the canvas while the group's clip still holds. Outside
    // that clip the canvas was never wiped, and may show an earlier group.
    popClip();
}

}  // namespace platform
