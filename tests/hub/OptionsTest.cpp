/*
 * Tests the entries of the options room: overlays, shipped pages, the hidden editor and the
 * deletion of saved data. Several tests act from the wrong room first and then from the right one,
 * to show that an entry answers only where it belongs. Deletion is checked on the stored files and
 * settings, and then by playing on from the title.
 */
#include "platform/app/System.h"
#include "tests/hub/HubTest.h"

namespace orlena {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OptionsRoom : public HubTest {};

TEST_F(OptionsRoom, SettingsAndNewsCloseWhenTheRoomChanges) {
    enterHub(6);
    for (const auto& [entry, overlay] :
         {std::pair{"持ち手＆音量変更", "Config"}, {"インフォメーション", "Information"}}) {
        goTo(Room::options);
        pressText(entry);
        EXPECT_THAT(overlays(), ElementsAre(overlay));
        goTo(Room::home);
        EXPECT_THAT(overlays(), IsEmpty());
    }
    goTo(Room::options);
    // The place is remembered here, so that the same spot can be tapped in the home room, where
    // the entry must not react.
    const Vec2 credits = findText("クレジット").at;
    goTo(Room::home);
    tap(credits);
    EXPECT_THAT(overlays(), IsEmpty()) << "the entries act in their own room only";
    goTo(Room::options);
    tap(credits);
    EXPECT_THAT(overlays(), ElementsAre("Credit"));
}

TEST_F(OptionsRoom, OpensTheShippedPages) {
    enterHub(6);
    goTo(Room::options);
    for (const auto& [entry, page] : {std::pair{"プライバシーポリシー", "pages/privacy.html"},
                                      {"公式サイト", "pages/product.html"},
                                      {"お問い合わせ", "pages/contact.html"}}) {
        pressText(entry);
        EXPECT_TRUE(files().assetExists(page));
        EXPECT_THAT(driver().takeOpenedUrls(), ElementsAre(fileUrl(files().assetPath(page))));
    }
    // Letters outside ASCII, spaces and # are escaped while slashes stay. An unescaped # would cut
    // the path short, as it begins a fragment in a URL.
    EXPECT_EQ(fileUrl("/my games/森#1/a.html"), "file:///my%20games/%E6%A3%AE%231/a.html");
}

TEST_F(OptionsRoom, TheHiddenEntryOpensTheEditorForDevelopers) {
    enterHub(6);
    Node* node = findPicture("res/footer.png").node.lock().get();
    // The footer's parent is the hub itself. Casting to a reference throws if that ever changes,
    // where a pointer would silently be null.
    auto& hub = dynamic_cast<Home&>(*node->parent());
    hub.openEditor(*node);
    EXPECT_FALSE(shared().developerSwitch) << "only in its own room";

    goTo(Room::options);
    EXPECT_FALSE(hasText("EDIT"));
    // The same call is made in both rooms, so only the room decides whether the editor opens.
    hub.openEditor(*node);
    EXPECT_TRUE(shared().developerSwitch);
    EXPECT_EQ(scene(), "Edit");
}

TEST_F(OptionsRoom, SaveDeleteForgetsTheStoryAndKeepsThePurse) {
    const Array oneEntry{Dictionary{{"no", 1}}};
    enterHub(
        19,
        {.settings = {{"coin", 80}, {"ex600", true}, {"ex700", true}},
         .files = {{"save/1.plist", oneEntry}, {"save/r300.plist", oneEntry}, {"log/log.plist", oneEntry}}});
    goTo(Room::options);
    pressText("セーブデータ消去");
    pressText("いいえ");
    // Saying no leaves both save files. The log is in another folder and does not count here.
    EXPECT_EQ(files().listFiles("save").size(), 2U);

    pressText("セーブデータ消去");
    tapText("はい");
    waitForScene("Home");
    EXPECT_TRUE(hasPicture("logo/0.png"));
    EXPECT_EQ(musicCount(), 0);
    EXPECT_THAT(files().listFiles("save"), IsEmpty());
    // Only the save folder is emptied; the log outlives the deletion, as the coins do.
    EXPECT_TRUE(files().exists("log/log.plist"));
    EXPECT_EQ(setting("progressNo").asInt(), 0);
    EXPECT_FALSE(setting("ex600").asBool() || setting("ex700").asBool());
    EXPECT_EQ(setting("coin").asInt(), 80);
    waitForTitle();
    tap(nothingToPress);
    // With progress back at 0, a tap on the title leads into the story instead of the hub.
    EXPECT_EQ(scene(), "Novel");
}

}  // namespace
}  // namespace orlena
