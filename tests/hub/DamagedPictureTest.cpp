/*
 * Puts unreadable bytes in place of button pictures and then plays through the screens that show
 * them, by taps alone. Each row of the table pairs the damaged pictures with a member function
 * that walks the way past them. The shared test body copies the assets, damages the copy, runs the
 * way and compares what the game reported as missing with what was damaged. The separate test at
 * the end covers a picture whose header survives, so that its size is known but its content is not
 * complete.
 */
#include "platform/base/Log.h"
#include "platform/storage/FileIo.h"
#include "tests/hub/HubTest.h"
#include "tests/support/AssetCopy.h"

namespace orlena {
namespace {

// Declared early because the two types need each other: a Damage holds a pointer to a member of
// the fixture, and the fixture takes Damage as its parameter.
class DamagedPicture;

/// Pictures of buttons on which a way through the game hangs, with bytes in their place that are no
/// picture at all, not even the header that gives its size.
struct Damage {
    // Becomes part of the test's name and of a screenshot's name, so it must be unique and hold
    // only letters, digits or underscores, as GoogleTest demands.
    std::string name;
    // Listed in the order in which the game first misses them, since the report is compared in
    // order.
    std::vector<std::string> pictures;
    /// Goes by taps through the screen that shows them.
    void (DamagedPicture::*goThrough)(const AssetCopy& assets);
};

// GoogleTest finds this by its name and argument type. Without it, a failure would print the raw
// bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedPicture : public HubTest, public testing::WithParamInterface<Damage> {
public:
    void closeTheBonus(const AssetCopy& assets) {
        // Uses start and not enterHub, because the bonus dialog follows a tap on the title, which
        // enterHub passes over.
        start({.settings = {{"progressNo", 6}, {"coin", 7}},
               .now = "2026-01-31T09:00:00",
               .assets = assets.path()});
        waitForTitle();
        tap(nothingToPress);
        wait(1);
        ASSERT_TRUE(showsDialog("home", 1));
        shot("damaged-bonus");
        pressText("OK");
        EXPECT_FALSE(hasOverlay("Modal"));
        // The bonus is 50 coins on top of the 7 in the settings.
        EXPECT_EQ(setting("coin").asInt(), 57);
        goTo(Room::stage);
        EXPECT_TRUE(hasText("STAGE 1")) << "the hub takes taps after the bonus";
    }

    void openTheStageRoom(const AssetCopy& assets) {
        enterHub(6, {.assets = assets.path()});
        shot("damaged-footer");
        goTo(Room::stage);
        EXPECT_TRUE(hasText("STAGE 1"));
    }

    // Here only the pressed picture is damaged. The button has to fall back on its normal picture
    // while it is held, and still act when it is let go.
    void holdTheStageRoomsButton(const AssetCopy& assets) {
        enterHub(6, {.assets = assets.path()});
        const Vec2 button = findPicture("res/icon/stage_off.png").at;
        driver().down(button);
        // One frame has to be drawn before the held state can be seen on the screen.
        driver().draw(1);
        shot("damaged-held");
        EXPECT_TRUE(hasPicture("res/icon/stage_off.png")) << "it keeps its picture while it is held";
        driver().up(button);
        wait(0.7);
        EXPECT_TRUE(hasText("STAGE 1"));
    }

    void chooseAStageOfChapterFive(const AssetCopy& assets) {
        intoStage(assets, 15, 5, 1);
        // Leaving for the game scene proves little by itself, so the chosen world is checked as
        // well.
        EXPECT_EQ(shared().selection().world, 5);
        shot("damaged-seals-board");
    }

    void placeAThree(const AssetCopy& assets) {
        intoStage(assets, 15, 5, 1);
        const Board before = board();
        const GridPos open =
            *std::ranges::find_if(wholeGrid, [&](GridPos pos) { return before[pos].isOpen(); });
        // The level's highest number is chosen at first.
        choose(1);
        // Since 1 was chosen just before, a 3 in the cell can only come from this tap on the
        // damaged button.
        tap(findPicture("res/game/select3.png").at);
        tapCell(open);
        shot("damaged-three");
        EXPECT_EQ(board()[open].selectNo, 3);
    }

    void clearABoardOfDamagedTiles(const AssetCopy& assets) {
        intoStage(assets, 6, 2, 4);
        shot("damaged-tiles-board");
        solveBoard();
        // The record is awaited because it need not be there the moment the last cell is filled.
        // Its last entry must then carry the number of the stage that was chosen, 4.
        waitUntil([this] { return !savedFile("save/2.plist").asArray().empty(); });
        EXPECT_EQ(savedFile("save/2.plist").asArray().back()["no"].asInt(), 4);
    }

    void startTraining(const AssetCopy& assets) {
        enterHub(19, {.assets = assets.path()});
        goTo(Room::library);
        press("res/library/4-3.png");
        press("res/extra/s3.png");
        shot("damaged-training");
        tap(findPicture("res/extra/start/3.png").at);
        waitForScene("Game");
        EXPECT_EQ(shared().gameMode, GameMode::TRAINING);
    }

    void closeEveryLibraryPanel(const AssetCopy& assets) {
        enterHub(19, {.assets = assets.path()});
        goTo(Room::library);
        for (const char* shelf :
             {"res/library/1.png", "res/library/2.png", "res/library/3.png", "res/library/4-3.png"}) {
            SCOPED_TRACE(shelf);
            press(shelf);
            shot(fmt::format("damaged-back-{}", std::filesystem::path(shelf).stem().string()));
            // The back button is found by its name even though its picture is unreadable. After
            // the wait it must be gone from the tree and not just out of sight, as countOf also
            // counts hidden nodes.
            tap(findPicture(back).at);
            wait(1);
            EXPECT_EQ(countOf(back), 0);
            EXPECT_TRUE(hasPicture(shelf));
        }
    }

private:
    /// The middle of a stage's button in the stage room's grid.
    static Vec2 stageAt(int stage) { return {55 + 106 * ((stage - 1) % 6), 530 - 110 * ((stage - 1) / 6)}; }

    // Starts the game anew on the damaged copy and goes from the home room to a board that is
    // ready to play. The world must be open at the given progress, or its banner is not there to
    // tap.
    void intoStage(const AssetCopy& assets, int progress, int world, int stage) {
        enterHub(progress, {.assets = assets.path()});
        goTo(Room::stage);
        pressText(fmt::format("STAGE {}", world));
        shot(fmt::format("damaged-{}-grid", GetParam().name));
        // The first tap chooses the stage and the second starts it. Stage 4, for example, is at x
        // = 55 + 106 * 3 = 373 and y = 530, and stage 7 begins the next row at x = 55 and y = 420.
        tap(stageAt(stage));
        tap(stageAt(stage));
        waitForScene("Game");
        waitForBoard();
    }
};

TEST_P(DamagedPicture, KeepsItsPlaceAndTakesItsTaps) {
    const AssetCopy assets;
    std::vector<std::string> reported;
    for (const std::string& picture : GetParam().pictures) {
        // The damage is done before the way starts the game, so no intact picture can have been
        // loaded from this copy.
        assets.replace(picture, "\x13\x9f\xff not a picture");
        reported.push_back("picture " + picture);
    }
    (this->*GetParam().goThrough)(assets);
    // The match is exact: each damaged picture is reported once, however often it is shown, and
    // nothing else is reported.
    EXPECT_THAT(platform::missingAssets(), testing::ElementsAreArray(reported));
    platform::forgetMissing();
    // Ends the game while the asset copy is still in scope.
    quit();
}

const Damage damages[] = {
    {"BonusOk", {"res/dialog/yes.png"}, &DamagedPicture::closeTheBonus},
    {"StageRoom", {"res/icon/stage_off.png"}, &DamagedPicture::openTheStageRoom},
    {"StageRoomHeld", {"res/icon/stage_on.png"}, &DamagedPicture::holdTheStageRoomsButton},
    {"Seals",
     {"res/game/target/31.png", "res/game/target/32.png", "res/game/target/33.png"},
     &DamagedPicture::chooseAStageOfChapterFive},
    {"Three", {"res/game/select3.png"}, &DamagedPicture::placeAThree},
    // Every tile starts from the second set's picture, and chapter 2 has the first.
    {"Tiles",
     {"res/game/magician.png", "res/tile/1/a.png", "res/tile/2/a.png"},
     &DamagedPicture::clearABoardOfDamagedTiles},
    {"Training", {"res/extra/start/3.png"}, &DamagedPicture::startTraining},
    {"Back", {"res/library/back.png"}, &DamagedPicture::closeEveryLibraryPanel},
};

// Names the cases after their rows, as in Way/DamagedPicture.KeepsItsPlaceAndTakesItsTaps/BonusOk,
// so one of them can be run by a readable filter.
INSTANTIATE_TEST_SUITE_P(Way, DamagedPicture, testing::ValuesIn(damages),
                         [](const auto& info) { return info.param.name; });

using CutPicture = HubTest;

TEST_F(CutPicture, AButtonKeepsItsNormalPictureWhileHeldWhenItsPressedOneIsCutShort) {
    const AssetCopy assets;
    // Its header, and so its size, survive.
    assets.replace(
        "res/icon/stage_on.png",
        readFile(std::filesystem::path(ORLENA_ASSET_DIR) / "res/icon/stage_on.png")->substr(0, 200));
    enterHub(6, {.assets = assets.path()});
    // The place is taken before the press, so the release below does not depend on finding the
    // picture again.
    const Vec2 button = findPicture("res/icon/stage_off.png").at;
    driver().down(button);
    driver().draw(1);
    EXPECT_TRUE(hasPicture("res/icon/stage_off.png"));
    driver().up(button);
    wait(0.7);
    EXPECT_TRUE(hasText("STAGE 1"));
    EXPECT_THAT(platform::missingAssets(), testing::ElementsAre("picture res/icon/stage_on.png"));
    platform::forgetMissing();
}

}  // namespace
}  // namespace orlena
