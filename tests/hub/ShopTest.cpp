/*
 * Trades in the shop and checks the purse as it is stored, not only as it is drawn. The fixture
 * buys by tapping a ware and agreeing to the question, and wares are found by the picture named in
 * their table row. The video ware pays instead of costing and lowers the music while it runs, so
 * its tests also follow the music's gain.
 */
#include "platform/audio/Audio.h"
#include "tests/hub/HubTest.h"

namespace orlena {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Shop : public HubTest {
protected:
    void enterShop(int coins, Launch launch = {}) {
        // Insert leaves a coin setting alone that the launch already brings.
        launch.settings.insert({"coin", coins});
        enterHub(6, launch);
        goTo(Room::shop);
    }

    static std::string ware(int row) {
        return fmt::format("res/item/{}.png", loadShopItem(files(), row).picture);
    }
    void buy(int row) {
        press(ware(row));
        pressText("はい");
    }
    /// Coins, candles and cans, as stored.
    std::array<int, 3> purse() const {
        return {setting("coin").asInt(), setting("candle").asInt(), setting("can").asInt()};
    }
    static float musicGain() { return service<Audio>().gain(0); }
};

TEST_F(Shop, EachTradeTakesItsPriceAndIsStored) {
    enterShop(55);
    buy(2);
    // The price of 40 leaves 15 of 55 coins and brings 10 candles.
    EXPECT_THAT(purse(), ElementsAre(15, 10, 0));
    EXPECT_TRUE(showsDialog("adcomp", 1));
    EXPECT_TRUE(hasText("15"));
    pressText("OK");
    buy(3);
    EXPECT_THAT(purse(), ElementsAre(5, 10, 1));
    EXPECT_TRUE(showsDialog("adcomp", 2));
    pressText("OK");
    EXPECT_EQ(findPicture(ware(1)).opacity, 255);
    // Five coins still pay for row 1 at 5 but not for row 3 at 10, so only row 3 is dimmed to 128.
    EXPECT_EQ(findPicture(ware(3)).opacity, 128);
    buy(1);
    EXPECT_THAT(purse(), ElementsAre(0, 11, 1));
    EXPECT_EQ(findPicture(ware(1)).opacity, 128);
}

TEST_F(Shop, NothingIsPaidUnlessAgreedAndThenOnlyOnce) {
    // One coin short of the 40 that row 2 costs, so its tap opens no question.
    enterShop(39);
    press(ware(2));
    EXPECT_THAT(overlays(), IsEmpty());
    press(ware(1));
    pressText("いいえ");
    EXPECT_THAT(purse(), ElementsAre(39, 0, 0));

    press(ware(1));
    // Kept for the second tap, by which time the dialog may be gone. Paying twice would leave 29
    // coins and not 34.
    const Vec2 yes = findText("はい").at;
    tap(yes);
    tap(yes);
    EXPECT_THAT(purse(), ElementsAre(34, 1, 0));
}

TEST_F(Shop, APriceTagThatIsTooLowCannotLeadIntoDebt) {
    enterShop(39, {.prepare = [] {
                  Array rows = files().table("res/item/list.plist");
                  // A later row with the same number, whose tag says 1 while the trade takes 40.
                  // With 39 coins the tag looks affordable, yet nothing may be taken.
                  rows.emplace_back(Dictionary{{"no", 2}, {"frame", 1}, {"pic", 2}, {"str", "1"}});
                  replaceTable("res/item/list.plist", rows);
              }});
    buy(2);
    EXPECT_THAT(purse(), ElementsAre(39, 0, 0));
    EXPECT_THAT(overlays(), IsEmpty());
}

TEST_F(Shop, TheVideoPaysOnlyWhenWatchedAndTheMusicAlwaysComesBack) {
    enterShop(0, {.settings = {{"bgmVol", 7}}});
    buy(5);
    EXPECT_FLOAT_EQ(musicGain(), 0.2F);
    press("res/dialog/cancel.png");
    EXPECT_THAT(overlays(), IsEmpty());
    EXPECT_THAT(purse(), ElementsAre(0, 0, 0));
    // Stopping early pays nothing and brings the gain back to 0.7, which is the stored volume of
    // 7.
    EXPECT_FLOAT_EQ(musicGain(), 0.7F);

    buy(5);
    // One second beyond the required time, so the test does not hang on the exact moment.
    wait(Ads::secondsToWatch + 1);
    EXPECT_TRUE(showsDialog("admovie", 1));
    EXPECT_THAT(purse(), ElementsAre(30, 0, 0));
    pressText("OK");
    EXPECT_FLOAT_EQ(musicGain(), 0.7F);
}

}  // namespace
}  // namespace orlena
