/*
 * Draws a small generated figure in an offscreen window and checks it by its frame number and by
 * single pixels read back. The fixture writes the atlas and the project text, registers the
 * project, and puts one player with its origin at (32, 0) into a scene of 64 by 64. The tests then
 * move time in fixed steps and draw a fresh frame for each colour they ask for.
 */
#include "platform/animation/Figure.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/animation/AnimationLibrary.h"
#include "platform/base/Log.h"
#include "platform/base/Service.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Director.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

// A white body right of the origin, under a face that is red in one animation and blue in the other.
constexpr auto doll = R"(figure 1
atlas doll.png
timing 16 8
animation 1/1
animation 1/2
bone root - 0 0
part body root * 0 0 16 16 0 0 16 32
part face root 1/1 16 0 16 16 0 16 16 16
part face root 1/2 32 0 16 16 0 16 16 16
end
)";

class FigureTest : public testing::Test {
protected:
    static constexpr Size area{64, 64};
    // With the origin at x 32, the body covers x 32 to 48 and y 0 to 32, and the face covers its
    // upper half. This point therefore sees the face, and the next one bare body.
    static constexpr Vec2 face{40, 24};
    static constexpr Vec2 body{40, 8};

    FigureTest() {
        constexpr std::uint32_t whiteRedBlue[] = {0xFFFFFFFF, 0xFFFF0000, 0xFF0000FF};
        Image atlas(48, 16);
        for (std::size_t index = 0; index < atlas.pixels.size(); ++index) {
            // Rows are 48 pixels long, so index / 16 % 3 gives the block within the row: 0 white,
            // 1 red, 2 blue.
            atlas.pixels[index] = whiteRedBlue[index / 16 % 3];
        }
        atlas.savePng(folder.path() / "doll.png");
        std::ofstream(folder.path() / "doll.ssbp") << doll;
        // The list of missing assets outlives a test, so it is emptied before the tests look at
        // it.
        forgetMissing();
        library->add("doll.ssbp");

        director->setDesignSize(area);
        director->run(std::make_shared<Scene>());
        holder = director->scene()->add(layout());
        player = holder->add(figure("doll", "1/1"), {.at = Vec2{32, 0}});
    }

    void advance(int frames) {
        // The figure runs at 16 frames a second, so two steps of 1/32 s make one frame. Both
        // numbers are exact in binary, so no rounding error builds up.
        for (int half = 0; half < 2 * frames; ++half) director->step(1.0F / 32);
    }

    Color seenAt(Vec2 point) {
        renderer.beginFrame(area);
        director->draw(renderer);
        // Scene heights count from the bottom and captured rows from the top: y 24 is read at row
        // 40.
        return renderer.capture().colorAt(static_cast<int>(point.x), static_cast<int>(area.height - point.y));
    }

    TempFolder folder;
    Window window{Window::Kind::offscreen, "figure", area};
    Renderer renderer{window};
    Provided<PictureCache> pictures{folder.path()};
    Provided<AnimationLibrary> library{folder.path()};
    Provided<Director> director;
    NodePtr holder;
    std::shared_ptr<Figure> player;
};

TEST_F(FigureTest, LoopsForEverOrAsOftenAsAskedFromAStartFrameThatWraps) {
    advance(27);
    EXPECT_EQ(player->frame(), 3);
    player->play("1/2", 0, -3);
    EXPECT_EQ(player->frame(), 5);

    // Start 14 wraps to 6. Two loops run out within the next 23 frames, and the figure then rests
    // on its last frame, 7.
    player->play("1/1", 2, 14);
    advance(3);
    EXPECT_EQ(player->frame(), 1);
    advance(20);
    EXPECT_EQ(player->frame(), 7);

    // A count of 0 loops for ever: 7 + 11 = 18, which is frame 2 of 8.
    player->play("1/1", 0, player->frame());
    advance(11);
    EXPECT_EQ(player->frame(), 2);
}

TEST_F(FigureTest, ShowsTheAnimationsOwnPartsAndKeepsHiddenOnesHidden) {
    EXPECT_EQ(seenAt(face), color::red);
    player->setPartVisible("face", false);
    player->play("1/2");
    EXPECT_EQ(seenAt(face), color::white);
    player->setPartVisible("face", true);
    EXPECT_EQ(seenAt(face), color::blue);
}

TEST_F(FigureTest, MirrorsAboutItsOriginAndTints) {
    player->setFlipped(true);
    player->setColor({96, 96, 96});
    EXPECT_EQ(seenAt(face), color::black);
    EXPECT_EQ(seenAt({area.width - face.x, face.y}), (Color{96, 0, 0}));
}

TEST_F(FigureTest, FadesAsAWholeAndOnlyByItsOwnOpacity) {
    holder->set({.opacity = 0, .cascade = true});
    EXPECT_EQ(seenAt(body), color::white);

    player->setOpacity(128);
    // Blending part by part would let the white body through and give a green of about 64 here.
    EXPECT_NEAR(seenAt(face).red, 128, 2);
    EXPECT_EQ(seenAt(face).green, 0) << "the body shows through the face";
}

TEST_F(FigureTest, UnknownNamesAndRegisteringAgainAreHarmless) {
    advance(3);
    std::ofstream(folder.path() / "doll.ssbp") << "overwritten";
    library->add("doll.ssbp");
    player->play("1/0");
    player->setPartVisible("horn", false);

    EXPECT_EQ(player->frame(), 3);
    EXPECT_EQ(seenAt(face), color::red);
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

TEST_F(FigureTest, ADamagedProjectIsReportedAndLeftOut) {
    // The cut falls just after the body's line, so the faces and the closing "end" are lost.
    std::ofstream(folder.path() / "torn.ssbp") << std::string_view{doll}.substr(0, 120);
    library->add("torn.ssbp");
    holder->add(figure("torn", "1/1"));
    advance(1);

    EXPECT_EQ(seenAt({8, 8}), color::black);
    EXPECT_THAT(missingAssets(), testing::Contains("animation torn.ssbp"));
}

}  // namespace
}  // namespace platform
