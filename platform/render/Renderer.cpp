#include "platform/render/Renderer.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "platform/render/Sdl.h"
#include "platform/render/Window.h"

namespace platform {
namespace {

/// A picture is drawn from its half-size copy from about the scale at which that needs no enlarging.
constexpr float halfSizeScale = 0.52F;

SDL_BlendMode premultipliedOver() {
    static const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

SDL_BlendMode blendMode(bool opaqueSource, const Paint& paint) {
    const bool hidesWhatIsUnder = opaqueSource && paint.alpha >= 1 && paint.blend == Blend::normal;
    return hidesWhatIsUnder ? SDL_BLENDMODE_NONE : premultipliedOver();
}

/// Premultiplied. Light that is added is colour that covers nothing, so both blends share one mode.
SDL_Color vertexColor(const Paint& paint) {
    const float alpha = std::clamp(paint.alpha, 0.0F, 1.0F);
    const auto scaled = [alpha](float channel) { return static_cast<Uint8>(std::lround(channel * alpha)); };
    return {scaled(paint.color.red), scaled(paint.color.green), scaled(paint.color.blue),
            scaled(paint.blend == Blend::additive ? 0 : 255)};
}

/// SDL joins consecutive calls with one texture and blend mode into one batch.
void drawQuad(SDL_Renderer* sdl, SDL_Texture* texture, const Rect& fractions, const Rect& target,
              const Transform& toPixels, SDL_Color color) {
    const auto corner = [&](float across, float up) {
        const Vec2 at = toPixels.apply(target.origin + target.size.fraction(across, up));
        const Vec2 from = fractions.origin + fractions.size.fraction(across, 1 - up);
        return SDL_Vertex{
            {at.x, at.y}, color, {std::clamp(from.x, 0.0F, 1.0F), std::clamp(from.y, 0.0F, 1.0F)}};
    };
    const std::array corners{corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)};
    constexpr std::array order{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl, texture, corners.data(), corners.size(), order.data(), order.size());
}

void drawTexturedQuad(SDL_Renderer* sdl, const Texture& texture, const Rect& source, const Rect& target,
                      const Transform& toPixels, const Paint& paint, bool opaque) {
    if (texture.handle() == nullptr) return;
    const Transform toFractions{{1 / texture.size().width, 0}, {0, 1 / texture.size().height}, {}};
    SDL_SetTextureBlendMode(texture.handle(), blendMode(opaque, paint));
    drawQuad(sdl, texture.handle(), toFractions.bounds(source), target, toPixels, vertexColor(paint));
}

SDL_Rect wholePixels(const Rect& rect) {
    const auto nearest = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = nearest(rect.left());
    const int top = nearest(rect.bottom());  // Pixels count downwards.
    return {left, top, nearest(rect.right()) - left, nearest(rect.top()) - top};
}

}  // namespace

Renderer::Renderer(Window& window) : window_(window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    sdl_ = SdlPointer<SDL_Renderer>(SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_ACCELERATED));
    if (!sdl_) throw std::runtime_error(fmt::format("cannot draw with OpenGL ({})", SDL_GetError()));
    // Asked for apart: where the driver has no vsync, the flag would make SDL imitate it by sleeping.
    SDL_GL_SetSwapInterval(1);
}

void Renderer::beginFrame(Size designSize) {
    const Size pixels = window_.pixels();
    if (pixels != viewport_.pixels()) groupCanvases_.clear();
    viewport_ = {designSize, pixels};
    clips_ = {Rect{{}, designSize}};
    SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, 255);
    SDL_RenderClear(sdl_.get());
    applyClip();
}

Image Renderer::capture() {
    Image image(static_cast<int>(viewport_.pixels().width), static_cast<int>(viewport_.pixels().height));
    SDL_RenderReadPixels(sdl_.get(), nullptr, imageFormat, image.pixels.data(), image.width * bytesPerPixel);
    return image;
}

void Renderer::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(sdl_.get(), &corner, imageFormat, &pixel, bytesPerPixel);
}

void Renderer::present() {
    SDL_RenderPresent(sdl_.get());
}

bool Renderer::shows(const Rect& target, const Transform& transform, const Paint& paint) const {
    return paint.alpha > 0 && !transform.bounds(target).intersection(visibleArea()).empty();
}

void Renderer::drawPicture(Picture& picture, const Rect& source, const Rect& target,
                           const Transform& transform, const Paint& paint) {
    if (source.empty() || !shows(target, transform, paint) || !picture.upload(sdl_)) return;

    const Transform toPixels = viewport_.toPixels() * transform;
    const float scale = std::max(toPixels.xAxis.length() * target.size.width / source.size.width,
                                 toPixels.yAxis.length() * target.size.height / source.size.height);
    std::size_t level = 0;
    float levelScale = 1;
    while (level + 1 < picture.levels_.size() && scale < levelScale * halfSizeScale) {
        ++level;
        levelScale /= 2;
    }
    const Transform toLevel{{levelScale, 0}, {0, levelScale}, {}};
    drawTexturedQuad(sdl_.get(), *picture.levels_[level], toLevel.bounds(source), target, toPixels, paint,
                     picture.opaque_);
}

std::unique_ptr<Texture> Renderer::makeTexture(int width, int height) {
    return std::make_unique<Texture>(sdl_, width, height, Texture::Use::drawnFrom);
}

void Renderer::drawTexture(const Texture& texture, const Rect& source, const Rect& target,
                           const Transform& transform, const Paint& paint) {
    if (!shows(target, transform, paint)) return;
    drawTexturedQuad(sdl_.get(), texture, source, target, viewport_.toPixels() * transform, paint,
                     /*opaque=*/false);
}

void Renderer::fillRect(const Rect& rect, const Transform& transform, const Paint& paint) {
    if (!shows(rect, transform, paint)) return;
    SDL_SetRenderDrawBlendMode(sdl_.get(), blendMode(/*opaqueSource=*/true, paint));
    drawQuad(sdl_.get(), nullptr, {}, rect, viewport_.toPixels() * transform, vertexColor(paint));
}

void Renderer::fillTriangles(std::span<const Vec2> corners, const Transform& transform, const Paint& paint) {
    if (paint.alpha <= 0 || visibleArea().empty()) return;
    const Transform toPixels = viewport_.toPixels() * transform;
    const SDL_Color color = vertexColor(paint);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(corners.size());
    for (const Vec2 corner : corners) {
        const Vec2 at = toPixels.apply(corner);
        vertices.push_back({{at.x, at.y}, color, {}});
    }
    SDL_SetRenderDrawBlendMode(sdl_.get(), blendMode(/*opaqueSource=*/true, paint));
    SDL_RenderGeometry(sdl_.get(), nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void Renderer::pushClip(const Rect& area) {
    clips_.push_back(area.intersection(visibleArea()));
    applyClip();
}

void Renderer::popClip() {
    clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    const SDL_Rect clip = wholePixels(viewport_.toPixels().bounds(visibleArea()));
    SDL_RenderSetClipRect(sdl_.get(), &clip);
}

void Renderer::applyTarget() {
    SDL_SetRenderTarget(sdl_.get(), groupDepth_ == 0 ? nullptr : groupCanvases_[groupDepth_ - 1]->handle());
    applyClip();
}

void Renderer::beginGroup(const Rect& area) {
    if (groupDepth_++ == groupCanvases_.size()) {
        const auto [width, height] = viewport_.pixels();
        groupCanvases_.push_back(std::make_unique<Texture>(sdl_, width, height, Texture::Use::drawnInto));
    }
    clips_.push_back(area.intersection(visibleArea()));
    applyTarget();
    // Clearing would wipe the whole canvas; a fill keeps to the clip.
    SDL_SetRenderDrawBlendMode(sdl_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, 0);
    SDL_RenderFillRect(sdl_.get(), nullptr);
}

void Renderer::endGroup(float alpha) {
    const Texture& canvas = *groupCanvases_[--groupDepth_];
    applyTarget();
    const Rect whole{{}, canvas.size()};
    const Transform upright{{1, 0}, {0, -1}, {0, whole.top()}};
    drawTexturedQuad(sdl_.get(), canvas, whole, whole, upright, {.alpha = alpha}, /*opaque=*/false);
    popClip();
}

}  // namespace platform
