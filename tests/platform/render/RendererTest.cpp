/*
 * Draws pictures, fills, clips and groups into the offscreen canvas and checks the colours of
 * single pixels, mostly chosen just inside or outside an edge. Small generated pictures are drawn
 * directly, or saved to a temporary folder and found again through a cache. Some of those files
 * are cut short or are no pictures at all, and the list of missing assets then tells which damage
 * was noticed. That list outlives a cache, so tests that read it clear it first. The later tests
 * draw whole scenes through a director.
 */
#include <fstream>

#include "platform/base/Log.h"
#include "platform/base/Service.h"
#include "platform/scene/Button.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "tests/platform/render/Canvas.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using Drawing = Canvas;

// The callback gets x from the left and y from the top row down, and returns a pixel as
// 0xAARRGGBB.
Image pattern(int side, const std::function<std::uint32_t(int x, int y)>& pixelAt) {
    Image image(side, side);
    for (int i = 0; i < side * side; ++i) image.pixels[i] = pixelAt(i % side, i / side);
    return image;
}

/// Red at the top left, and blue elsewhere.
Image redCorner() {
    return pattern(64, [](int x, int y) { return x < 32 && y < 32 ? 0xFFFF0000 : 0xFF0000FF; });
}

void stretch(Renderer& renderer, Picture& picture, const Rect& target, const Paint& paint = {}) {
    renderer.drawPicture(picture, {{}, picture.size()}, target, {}, paint);
}

TEST_F(Drawing, PlacesCutsAndTurnsAPicture) {
    Picture picture(redCorner());
    stretch(renderer, picture, {{0, 0}, {100, 100}});
    // The cut is measured from the top left of the picture and stays within the 32 red pixels, so
    // even the lower right of the target comes out red.
    renderer.drawPicture(picture, {{0, 0}, {30, 30}}, {{100, 0}, {100, 100}}, {}, {});
    // Moves the middle of the target from (50, 50) to (50, 150) and turns it clockwise, which
    // brings the red corner from the top left to the top right.
    renderer.drawPicture(picture, {{}, picture.size()}, {{}, {100, 100}},
                         Transform::placing({50, 50}, {50, 150}, {1, 1}, 90), {});

    EXPECT_EQ(at(25, 75), color::red);
    EXPECT_EQ(at(25, 25), color::blue);
    EXPECT_EQ(at(190, 10), color::red);
    EXPECT_EQ(at(75, 175), color::red);
    EXPECT_EQ(at(150, 150), color::black);
}

TEST_F(Drawing, PlacesWhatLiesBetweenClearMargins) {
    const TempFolder assets;
    // The patch spans several of the strips in which a file is decoded.
    const auto patch = [](int x, int y) { return x >= 10 && x < 30 && y >= 40 && y < 90 ? 0xFFFF0000 : 0; };
    ASSERT_TRUE(pattern(100, patch).savePng(assets / "patch.png"));
    stretch(renderer, *PictureCache(assets.path()).find("patch.png"), whole);

    // Doubled in size, the patch covers x from 20 to 60, and y from 20 to 120 once its rows are
    // counted from the bottom. These two pixels lie just inside opposite corners.
    EXPECT_EQ(at(21, 118), color::red);
    EXPECT_EQ(at(58, 21), color::red);
    // The centre of pixel 19 falls at 9.75 in the picture, between the clear column centred on 9.5
    // and the red one on 10.5. A quarter of red is 64.
    EXPECT_THAT(at(19, 70), IsAbout(64, 0, 0));
    for (const auto& [x, y] : {std::pair{18, 70}, {61, 70}, {40, 18}, {40, 121}})
        EXPECT_EQ(at(x, y), color::black);
}

TEST_F(Drawing, BringsBackAPictureWhoseTextureWasFreed) {
    const TempFolder assets;
    ASSERT_TRUE(redCorner().savePng(assets / "corner.png"));
    PictureCache cache(assets.path());
    const auto picture = cache.find("corner.png");
    stretch(renderer, *picture, {{0, 0}, {100, 100}});
    // The picture itself stays, as it is held here, but its second drawing needs the pixels from
    // the file again.
    cache.releaseUnused();
    stretch(renderer, *picture, {{100, 0}, {100, 100}});

    EXPECT_EQ(at(25, 75), color::red);
    EXPECT_EQ(at(125, 75), color::red);
}

TEST_F(Drawing, TintsFadesAndAdds) {
    Picture white(pattern(4, [](int, int) { return 0xFFFFFFFF; }));
    // Over the grey of 100, half of (200, 0, 50) gives 100 + 50, 0 + 50 and 25 + 50. Additive
    // blending keeps the whole grey and adds the half: 200, 100 and 125.
    const std::array<std::pair<Paint, testing::Matcher<Color>>, 3> cases{{
        {{{200, 0, 50}}, IsAbout(200, 0, 50)},
        {{{200, 0, 50}, 0.5}, IsAbout(150, 50, 75)},
        {{{200, 0, 50}, 0.5, Blend::additive}, IsAbout(200, 100, 125)},
    }};
    for (const auto& [paint, expected] : cases) {
        // Covers what the case before has left, since all three cases draw into the same frame.
        renderer.fillRect(whole, {}, {{100, 100, 100}});
        stretch(renderer, white, {{0, 0}, {20, 20}}, paint);
        renderer.fillRect({{20, 0}, {20, 20}}, {}, paint);
        renderer.fillTriangles(std::array{Vec2{40, 0}, Vec2{80, 0}, Vec2{40, 40}}, {}, paint);
        // One probe each for the picture, the rectangle and the triangle, which must agree on what
        // a paint means.
        for (const int x : {10, 30, 50}) EXPECT_THAT(at(x, 10), expected) << x;
    }
}

TEST_F(Drawing, LeavesNoDarkFringeAroundAnEnlargedPicture) {
    const auto picture = Picture::fromPixels(2, 1, {255, 255, 255, 255, 0, 0, 0, 0});
    renderer.fillRect(whole, {}, {color::white});
    stretch(renderer, *picture, whole);
    // In the middle, opaque white and clear black mix half and half. Mixing colour and alpha
    // separately would give a grey of 128 at half alpha, about 191 over the white. Colour weighted
    // by alpha stays white.
    EXPECT_THAT(at(100, 100), IsAbout(255, 255, 255));
}

TEST_F(Drawing, KeepsThinLinesWhenShrinking) {
    Picture stripes(pattern(400, [](int x, int) { return x % 4 == 0 ? 0xFFFFFFFF : 0xFF000000; }));
    stretch(renderer, stripes, {{}, {100, 100}});
    // One column in four is white, so the mean is 255 / 4, about 64. The centre of this pixel
    // falls at 202 in the picture, between two black columns, and a filter that read only those
    // two would lose the line.
    EXPECT_THAT(at(50, 50), IsAbout(64, 64, 64));
}

TEST_F(Drawing, KeepsTheOrderOfWhatOverlapsWhileBatching) {
    Picture picture(redCorner());
    stretch(renderer, picture, {{0, 0}, {40, 40}});
    renderer.fillRect({{20, 0}, {100, 40}}, {}, {color::green});
    // Lies over the first green and under the second. Drawing both pictures together to save a
    // batch would let the first green cover this one at x = 110.
    stretch(renderer, picture, {{100, 0}, {40, 40}});
    renderer.fillRect({{130, 0}, {40, 40}}, {}, {color::green});

    EXPECT_EQ(at(30, 10), color::green);
    EXPECT_EQ(at(110, 10), color::blue);
    EXPECT_EQ(at(135, 10), color::green);
}

TEST_F(Drawing, NestsClips) {
    renderer.pushClip({{0, 0}, {100, 100}});
    renderer.fillRect(whole, {}, {color::blue});
    // Only the overlap with the outer clip counts, from 50 to 100 both ways, so the red must stop
    // at y = 100 although this rectangle reaches 150.
    renderer.pushClip({{50, 50}, {100, 100}});
    renderer.fillRect(whole, {}, {color::red});
    renderer.popClip();
    // With the inner clip gone the outer one holds again: the strip is 200 wide but must end at x
    // = 100.
    renderer.fillRect({{0, 0}, {200, 10}}, {}, {color::green});
    renderer.popClip();

    EXPECT_EQ(at(49, 99), color::blue);
    EXPECT_EQ(at(50, 99), color::red);
    EXPECT_EQ(at(50, 100), color::black);
    EXPECT_EQ(at(99, 5), color::green);
    EXPECT_EQ(at(100, 5), color::black);
}

TEST_F(Drawing, FadesAGroupAsOnePictureAndForgetsItAfterwards) {
    renderer.beginGroup({{0, 0}, {100, 100}});
    renderer.fillRect({{0, 0}, {100, 60}}, {}, {color::red});
    renderer.fillRect({{0, 40}, {100, 40}}, {}, {color::green});
    renderer.endGroup(0.5);
    // These groups stay empty and end at full opacity: one over the whole canvas, one beyond its
    // right edge and one a tenth of a point high. Anything left over from the group above would
    // change the colours below.
    for (const Rect& area : {whole, Rect{{300, 0}, {10, 10}}, Rect{{0, 20}, {100, 0.1}}}) {
        renderer.beginGroup(area);
        renderer.endGroup(1);
    }

    EXPECT_THAT(at(50, 10), IsAbout(128, 0, 0));
    // Where the two overlap only green may show. Faded one by one, the red would still shine
    // through it.
    EXPECT_THAT(at(50, 50), IsAbout(0, 128, 0));
    EXPECT_EQ(at(50, 90), color::black);
}

TEST_F(Drawing, ShowsADesignAreaOfAnotherShapeWholeBetweenBlackMargins) {
    // An area of 50 by 100 fits the window at twice its size, 100 by 200 pixels, which leaves 50
    // on the left and on the right. The fill reaches far beyond the area and must not spill into
    // these margins.
    renderer.beginFrame({50, 100});
    renderer.fillRect({{-500, -500}, {1000, 1000}}, {}, {color::white});
    EXPECT_EQ(at(49, 100), color::black);
    EXPECT_EQ(at(50, 0), color::white);
    EXPECT_EQ(at(149, 199), color::white);
    EXPECT_EQ(at(150, 100), color::black);
    // Window points count down from the top: (70 - 50) / 2 = 10, and (200 - 20) / 2 = 90.
    EXPECT_EQ(renderer.viewport().toDesign({70, 20}), Vec2(10, 90));
}

TEST_F(Drawing, DecodesPicturesOnFirstUseOrAheadAndLeavesOutDamagedOnes) {
    const TempFolder assets;
    for (const char* name : {"good.png", "cut.png"}) ASSERT_TRUE(redCorner().savePng(assets / name));
    // The signature of a PNG takes 8 bytes and its header chunk 25, so 40 bytes keep the size but
    // not the pixels.
    std::filesystem::resize_file(assets / "cut.png", 40);
    std::ofstream(assets / "text.png") << "not a picture";
    // A JPEG cut short decodes without complaint, so it must be caught by other means.
    std::filesystem::copy_file(ORLENA_ASSET_DIR "/res/bg/home.jpg", assets / "cut.jpg");
    std::filesystem::resize_file(assets / "cut.jpg", std::filesystem::file_size(assets / "cut.jpg") / 2);

    for (const bool ahead : {false, true}) {
        renderer.beginFrame(size);
        // Each pass must account for its own findings, whether the files are decoded on demand or
        // ahead.
        forgetMissing();
        PictureCache cache(assets.path());
        if (ahead) cache.decodeAhead();
        EXPECT_EQ(cache.find("text.png"), nullptr);
        EXPECT_EQ(cache.find("absent.png"), nullptr);
        EXPECT_EQ(cache.find("cut.png")->size(), Size(64, 64));
        EXPECT_EQ(cache.find("cut.jpg")->size(), Size(640, 1139));
        stretch(renderer, *cache.find("good.png"), whole);
        // The damaged pictures come after the good one and over the same area, so the colours
        // below hold only if they draw nothing.
        stretch(renderer, *cache.find("cut.png"), whole);
        stretch(renderer, *cache.find("cut.jpg"), whole);
        EXPECT_EQ(at(50, 150), color::red);
        EXPECT_EQ(at(150, 50), color::blue);
        // Sorted by name, not by the order of discovery. The table is listed because the folder
        // has none.
        EXPECT_THAT(missingAssets(),
                    testing::ElementsAre("picture absent.png", "picture cut.jpg", "picture cut.png",
                                         "picture text.png", "table sizes.txt"));
    }
}

TEST_F(Drawing, KeepsTheSizeOfADamagedPictureAndShowsADimSquareInItsPlace) {
    const TempFolder assets;
    ASSERT_TRUE(redCorner().savePng(assets / "cut.png"));
    std::filesystem::resize_file(assets / "cut.png", 40);
    std::ofstream(assets / "text.png") << "not a picture";
    std::ofstream(assets / "sizes.txt") << "text.png 30 20\nabsent.png 200 200\ncut.png 1 1\n";
    Provided<PictureCache> pictures(assets.path());
    Provided<Director> director;
    forgetMissing();

    const NodePtr root = layout();
    root->add(rectangle(size, color::white), {.at = size.centre()});
    struct Case {
        std::shared_ptr<Sprite> sprite;
        Size size;
        int x;
        int y;
    };
    // A tile gives itself a size when even the table lacks its picture.
    const auto unlisted = sprite("unlisted.png");
    unlisted->setSize({20, 20});
    // Over the whole window, and yet no curtain that hides what lies behind.
    const auto wall = root->add(sprite("absent.png"), {.at = size.centre()});
    // There is no file to measure, so the size comes from the table, and it equals that of the
    // window.
    EXPECT_EQ(wall->size(), size);
    const Case cases[] = {
        {sprite("text.png"), {30, 20}, 30, 170},
        // The size in the file's own header counts for more than the table's.
        {sprite("cut.png"), {64, 64}, 150, 50},
        {unlisted, {20, 20}, 150, 150},
    };
    for (const Case& test : cases) {
        // Checked before the first drawing, since a layout needs the sizes by then.
        EXPECT_EQ(test.sprite->size(), test.size);
        root->add(test.sprite, {.at = Vec2(test.x, test.y)});
    }
    // Neither a file, nor a line in the table, nor a size set by hand: nothing is left but an
    // empty size.
    EXPECT_EQ(sprite("unknown.png")->size(), Size{});
    director->run(sceneOf(root));
    renderer.beginFrame(size);
    director->draw(renderer);

    // Each is a dim square, here over the one that covers the white of the whole window.
    EXPECT_THAT(at(5, 100), IsAbout(166, 166, 166));
    // Both greys fit black at 35 percent: 255 × 0.65 is about 166 for the wall over white, and 166
    // × 0.65 about 108 for a square over the wall.
    for (const Case& test : cases) EXPECT_THAT(at(test.x, test.y), IsAbout(108, 108, 108));
    EXPECT_THAT(missingAssets(),
                testing::ElementsAre("picture absent.png", "picture cut.png", "picture text.png",
                                     "picture unknown.png", "picture unlisted.png"));
}

TEST_F(Drawing, ReportsADamagedTableOfSizesAndKeepsTheLinesThatParse) {
    struct Case {
        const char* what;
        std::string table;
        std::optional<Size> size;
    };
    // The first table gives its length because it contains a zero byte, which would otherwise end
    // the string. In the two tables with a size, only the line of the other picture is broken. A
    // size with a zero in it counts as no size.
    const Case cases[] = {
        {"random bytes", std::string("\x9c\x01\xfe lost\x00\x7f\n\x13\xd0 2\xff", 16), {}},
        {"empty", "", {}},
        {"a line cut short", "lost.png 30 20\nother.png 4", Size{30, 20}},
        {"a line with more", "other.png 4 4 4\nlost.png 30 20\n", Size{30, 20}},
        {"a size of nothing", "lost.png 0 20\n", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const TempFolder assets;
        std::ofstream(assets / "lost.png") << "not a picture";
        std::ofstream(assets / "sizes.txt") << test.table;
        forgetMissing();
        // The cache is gone after this line, while the shared picture lives on.
        const auto picture = PictureCache(assets.path()).find("lost.png");
        // Without a usable size no picture is found at all; as optionals, both outcomes fit one
        // comparison.
        EXPECT_EQ(picture ? std::optional(picture->size()) : std::nullopt, test.size);
        // The table is reported even where the wanted line was read, as one bad line is enough.
        EXPECT_THAT(missingAssets(), testing::ElementsAre("picture lost.png", "table sizes.txt"));
    }
}

TEST_F(Drawing, WaitsForThePixelsOfNothingOutOfSightAndHoldsAButtonOnItsNormalPicture) {
    const TempFolder assets;
    for (const char* name : {"normal.png", "hidden.png", "outside.png", "pressed.png"})
        ASSERT_TRUE(redCorner().savePng(assets / name));
    // Their headers, and so their sizes, survive; whether their pixels do is known once they are decoded.
    for (const char* name : {"hidden.png", "outside.png", "pressed.png"})
        std::filesystem::resize_file(assets / name, 40);
    Provided<PictureCache> pictures(assets.path());
    Provided<Director> director;
    forgetMissing();

    const NodePtr root = layout();
    root->add(sprite("hidden.png"), {.at = size.centre(), .opacity = 0});
    // Just beyond the left edge, where a shadow of it might still reach into the window.
    root->add(sprite("outside.png"), {.at = Vec2{-37, 100}});
    root->add(button("normal.png", "pressed.png", {}), {.at = Vec2{50, 150}});
    director->run(sceneOf(root));
    // Asks for the pressed picture, whose damage would be listed by now if the press had decoded
    // it on the spot.
    director->touchBegan({50, 150});
    EXPECT_THAT(missingAssets(), testing::IsEmpty()) << "the press waited for the pressed picture";

    renderer.beginFrame(size);
    director->draw(renderer);
    // The button still shows its normal picture, 64 points wide around (50, 150), with red at the
    // top left.
    EXPECT_EQ(at(30, 170), color::red);
    EXPECT_EQ(at(70, 130), color::blue);
    // Two more files are cut short but not listed: the faded sprite is fully clear, and the other
    // ends at -37 + 32 = -5, left of the window.
    EXPECT_THAT(missingAssets(), testing::ElementsAre("picture pressed.png"));
}

TEST_F(Drawing, LeavesOutOnlyWhatIsWhollyHidden) {
    Provided<Director> director;
    const NodePtr root = layout();
    root->add(rectangle(size, color::red), {.at = size.centre()});
    const auto cover = root->add(rectangle(size, color::blue));
    root->add(rectangle({10, 10}, color::green), {.at = size.centre()});
    director->run(sceneOf(root));

    // Looks at the corner (2, 2). Ten points to the right, the cover leaves the first ten columns
    // free. Turned by 45 degrees, it reaches about 141 from the centre along each axis, and the
    // corner lies beyond its slanted side. At opacity 128 the red keeps a share of 127.
    const std::array<std::pair<Placement, testing::Matcher<Color>>, 4> cases{{
        {{}, color::blue},
        {{.at = Vec2{110, 100}}, color::red},
        {{.rotation = 45}, color::red},
        {{.opacity = 128}, IsAbout(127, 0, 128)},
    }};
    for (const auto& [change, corner] : cases) {
        // The cases name only what they change, so the cover first has to lose what the previous
        // case did to it.
        cover->set({.at = size.centre(), .opacity = 255, .rotation = 0});
        cover->set(change);
        renderer.beginFrame(size);
        director->draw(renderer);
        EXPECT_THAT(at(2, 2), corner);
        EXPECT_EQ(at(100, 100), color::green);
    }
}

TEST(Pictures, AreSharedWhileHeldAndReleasedAfterwards) {
    PictureCache cache(ORLENA_ASSET_DIR);
    const auto held = cache.find("res/bg/home.jpg");
    // The returned pointer dies with this statement, so the check below shows that the cache
    // itself keeps the picture until it is told to release.
    const std::weak_ptr<Picture> dropped = cache.find("res/dialog/yes.png");
    ASSERT_FALSE(dropped.expired());
    cache.releaseUnused();

    EXPECT_TRUE(dropped.expired());
    // The same object, not a second one decoded from the same file.
    EXPECT_EQ(cache.find("res/bg/home.jpg"), held);
    EXPECT_EQ(held->size(), Size(640, 1139));
}

}  // namespace
}  // namespace platform
