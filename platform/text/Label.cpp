/*
 * Lays a text out when it or its style changes, and paints the stored layout when drawn.
 * `setStyle` picks the font and, for a bitmap font, its page; `draw` chooses the matching painter
 * from these. Bitmap glyphs are cut from the page and scaled, while outline glyphs are rasterised
 * through the shared atlas at a density taken from the current transform. Both painters start with
 * the shadow and end with the text itself, so later layers cover earlier ones.
 */
#include "platform/text/Label.h"

#include <utility>

#include "platform/base/Service.h"
#include "platform/render/Renderer.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/Fonts.h"
#include "platform/text/OutlineFont.h"

namespace platform {
namespace {

/// A shadow is rasterised at this share of the display's density: enlarging it is what softens it.
constexpr float shadowDensity = 0.4F;

// 255 leaves the other colour as it is, and 128 with 128 gives 64.
Color multiplied(Color a, Color b) {
    const auto product = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {product(a.red, b.red), product(a.green, b.green), product(a.blue, b.blue)};
}

Paint shadowPaint(const TextStyle& style, float alpha) {
    return {color::black, alpha * static_cast<float>(style.shadowOpacity) / 255};
}

// The offset goes in before `transform`, so a shadow turns and scales with its label.
Transform shifted(const Transform& transform, Vec2 offset) {
    return transform * Transform{.offset = offset};
}

Vec2 rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

/// Moves the origin to the nearest corner of a pixel.
Transform snapped(Transform transform, const Viewport& viewport) {
    transform.offset = viewport.toDesign(rounded(viewport.toPixels().apply(transform.offset)));
    return transform;
}

/// The next of a few densities, two to each doubling.
float coarse(float density) {
    // Rounds up, so that glyphs are shrunk rather than enlarged: 2.5 gives 2 to the power 1.5,
    // about 2.83, and 3 gives 4.
    return std::exp2(std::ceil(std::log2(density) * 2) / 2);
}

/// So that densities that differ by a rounding error share their glyphs.
float inQuarters(float pixels) {
    return std::round(pixels * 4) / 4;
}

}  // namespace

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)) {
    setAnchor(Anchor::centre);
    setStyle(style);
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setStyle(const TextStyle& style) {
    style_ = style;
    font_ = &service<Fonts>().get(std::string(style.font));
    const auto* bitmap = dynamic_cast<const BitmapFont*>(font_);
    // Null for an outline font, and for a bitmap font without a page, which then draws nothing.
    page_ =
        bitmap != nullptr && !bitmap->page().empty() ? service<PictureCache>().find(bitmap->page()) : nullptr;
    layOut();
}

void Label::layOut() {
    layout_ = {text_, *font_, style_};
    setSize(layout_.size);
}

void Label::draw(Renderer& renderer, const Transform& transform, float alpha) {
    if (page_) {
        // `setStyle` sets a page only along with a bitmap font, so the cast holds.
        drawGlyphs(static_cast<const BitmapFont&>(*font_), renderer, transform, alpha);
    } else if (auto* outlines = dynamic_cast<OutlineFont*>(font_)) {
        drawGlyphs(*outlines, renderer, transform, alpha);
    }
}

void Label::drawGlyphs(const BitmapFont& font, Renderer& renderer, const Transform& transform, float alpha) {
    const auto drawLayer = [&](const Transform& toWorld, const Paint& paint) {
        for (const auto& [code, pen] : layout_.characters) {
            // From ems around the pen to the label's own units: at size 32, a box 0.625 wide
            // becomes 20.
            const Transform fromEms{{style_.size, 0}, {0, style_.size}, pen};
            if (const auto* glyph = font.glyph(code)) {
                renderer.drawPicture(*page_, glyph->source, glyph->box, toWorld * fromEms, paint);
            }
        }
    };
    if (style_.shadowOpacity > 0)
        drawLayer(shifted(transform, style_.shadowOffset), shadowPaint(style_, alpha));
    drawLayer(transform, {multiplied(style_.color, color()), alpha});
}

void Label::drawGlyphs(OutlineFont& font, Renderer& renderer, const Transform& transform, float alpha) {
    const Viewport& viewport = renderer.viewport();
    const float displayed =
        viewport.pixelsPerPoint() * std::max(transform.xAxis.length(), transform.yAxis.length());
    // Below one pixel per em there is nothing to see, and a density of 0 would upset the divisions
    // below.
    if (displayed * style_.size < 1) return;

    // At rest, the glyphs match the display pixel for pixel. While the label is being scaled that would
    // rasterise them anew for every frame, so it makes do with a few sizes.
    const float before = std::exchange(lastDensity_, displayed);
    // The first draw counts as resting; after a change of scale, the next draw at an unchanged
    // density does.
    const bool resting = before == 0 || std::abs(displayed - before) < displayed * 1e-5F;
    // The cap keeps an em within the atlas's limit: size 100 at 4 pixels per point is rasterised
    // at 3.2 and enlarged.
    const float density =
        std::min(resting ? displayed : coarse(displayed), GlyphAtlas::largestEm / style_.size);
    const Transform placed = resting ? snapped(transform, viewport) : transform;

    GlyphAtlas& atlas = service<Fonts>().atlas();
    const auto drawLayer = [&](const Transform& toWorld, float layerDensity, float growth,
                               const Paint& paint) {
        // Seen through a fading glyph, a solid outline would stain it.
        const bool hollow = growth > 0 && alpha < 1 && layerDensity == density;
        for (const auto& [code, pen] : layout_.characters) {
            const auto& [typeface, character, advance] = font.glyph(code);
            if (typeface == nullptr) continue;
            const auto& glyph =
                atlas.find(renderer, {typeface, character, inQuarters(style_.size * layerDensity),
                                      inQuarters(growth * layerDensity), hollow});
            // The layout puts the pen at the middle of the line, but the atlas measures from the
            // baseline.
            const Vec2 baseline{pen.x, pen.y - font.baselineDrop() * style_.size};
            // At rest the baseline falls on a whole pixel: 10.3 at density 2 is 20.6, rounded to
            // 21, hence 10.5.
            const Transform fromPixels{{1 / layerDensity, 0},
                                       {0, 1 / layerDensity},
                                       resting ? rounded(baseline * density) * (1 / density) : baseline};
            // Asks for the texture only now, as `find` may have replaced it.
            renderer.drawTexture(atlas.texture(), glyph.source, glyph.box, toWorld * fromPixels, paint);
        }
    };
    if (style_.shadowOpacity > 0) {
        drawLayer(shifted(placed, style_.shadowOffset), density * shadowDensity, style_.outlineWidth,
                  shadowPaint(style_, alpha));
    }
    if (style_.outlineWidth > 0) {
        drawLayer(placed, density, style_.outlineWidth, {multiplied(style_.outlineColor, color()), alpha});
    }
    drawLayer(placed, density, 0, {multiplied(style_.color, color()), alpha});
}

std::shared_ptr<Label> label(std::string text, const TextStyle& style) {
    return std::make_shared<Label>(std::move(text), style);
}

}  // namespace platform
