/*
 * Draws labels into the offscreen canvas and judges them by the captured pixels. A label goes into
 * a fresh scene at the middle of the canvas, the director draws that scene, and the tests read
 * single pixels or the box around all that was inked. Later changes to a label show once the
 * running scene is drawn again.
 */
#include "platform/text/Label.h"

#include "platform/base/Service.h"
#include "platform/scene/Director.h"
#include "platform/text/Fonts.h"
#include "platform/text/Utf8.h"
#include "tests/platform/render/Canvas.h"

namespace platform {
namespace {

constexpr TextStyle heavy{.font = "fonts/mplus-1p-heavy.ttf", .size = 100};

class Labels : public Canvas {
protected:
    Image show(const NodePtr& node) {
        node->setPosition(size.centre());
        director->run(sceneOf(node));
        return redraw();
    }

    Image redraw() {
        renderer.beginFrame(size);
        director->draw(renderer);
        return renderer.capture();
    }

    Provided<PictureCache> pictures{ORLENA_ASSET_DIR};
    Provided<Fonts> fonts{ORLENA_ASSET_DIR};
    Provided<Director> director;
};

/// The box around all that is not black.
Rect ink(const Image& image) {
    // Starting from inverted corners lets the first inked pixel set both. An image without ink
    // gives a negative size, which fails the height check below.
    Vec2 low{image.width, image.height};
    Vec2 high;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.colorAt(x, y) == color::black) continue;
            low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
            // One past the pixel, so that ink in column 5 alone gives a left of 5 and a width of
            // 1.
            high = {std::max<float>(high.x, x + 1), std::max<float>(high.y, y + 1)};
        }
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

TEST_F(Labels, CentreTheirGlyphsOnTheirPosition) {
    for (const auto& [font, text] : {std::pair{"fonts/mplus-1p-heavy.ttf", "田"},
                                     {"fonts/mplus-1p-heavy.ttf", "□"},
                                     {"fonts/lemonMilk.ttf", "80"},
                                     {"arial", "H"},
                                     {"fonts/game.fnt", "8"}}) {
        const Rect box = ink(show(label(text, {.font = font, .size = 80})));
        EXPECT_GT(box.size.height, 30) << text;
        EXPECT_LT((box.centre() - size.centre()).length(), 5) << text;
    }
}

TEST_F(Labels, OutlineTheirGlyphsAndFadeWithoutStainingThem) {
    const Rect plain = ink(show(label("■", heavy)));
    const auto outlined = label("■", heavy.colored(color::green).outlined(color::red, 6));
    EXPECT_NEAR(ink(show(outlined)).size.width, plain.size.width + 12, 1);
    // The outline adds six pixels on either side, so three pixels outside the plain edge is the
    // middle of the rim.
    const int rim = static_cast<int>(plain.left()) - 3;
    EXPECT_EQ(at(100, 100), color::green);
    EXPECT_EQ(at(rim, 100), color::red);

    // At half opacity, a rim showing through from behind the glyph would add red to the green
    // centre.
    outlined->setOpacity(128);
    redraw();
    EXPECT_THAT(at(100, 100), IsAbout(0, 128, 0));
    EXPECT_THAT(at(rim, 100), IsAbout(128, 0, 0));
}

TEST_F(Labels, AreAsSharpEnlargedAsAtTheirOwnSizeEvenAfterTheAtlasOverflowed) {
    const Image large = show(label("森", heavy));

    const auto flood = label("", heavy.sized(300));
    show(flood);
    for (char32_t code = U'ぁ'; code <= U'ん'; ++code) {
        flood->setText(encodeUtf8({&code, 1}));
        redraw();
    }

    const auto small = label("森", heavy.sized(25));
    show(small);
    // Size 25 enlarged four times is size 100 again. The first frame after the change is drawn but
    // not compared.
    small->setScale(4);
    redraw();
    EXPECT_TRUE(redraw().pixels == large.pixels);
}

}  // namespace
}  // namespace platform
