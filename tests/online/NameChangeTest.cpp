/*
 * Changes the player's name through the overlay and checks that device and server agree on it. The
 * real server shows that others see the new name, and the fake one gives the refusal and the odd
 * reply. What is stored is the name that was sent, not what the box shows when the reply comes.
 */
#include "online/NameChange.h"
#include "tests/online/OnlineTest.h"

namespace orlena {
namespace {

using NameChanges = OnlineTest;

TEST_F(NameChanges, StoreTheNameThatTheServerGot) {
    const Player onlooker(real_.url(), "onlooker");
    visitRealServer();
    // A run on the ranking gives the onlooker a row in which to read the name.
    blank().post(endpoint::setRanking, {{"serial", "500"}, {"score", "1"}, {"waves", "1"}, {"rank", "1"}});
    open(NameChange::create());
    shot("name-opened");
    fill("USER", "りんご");
    shot("name-typed");
    pressAndTypeOn("CHANGE", "パイ");
    shot("name-changed");

    EXPECT_THAT(texts(), IsSupersetOf({"りんごパイ", "名前を変更しました。"}));
    EXPECT_FALSE(hasText("CHANGE"));
    EXPECT_EQ(setting("name").asString(), "りんご");
    EXPECT_EQ(shared().name, "りんご");
    EXPECT_THAT(onlooker.ask("getRanking", {{"serial", "500"}}).body, testing::HasSubstr("\"りんご\""));
    press("OK");
    EXPECT_THAT(overlays(), IsEmpty());
}

TEST_F(NameChanges, SendOnlyANewNameAndMayBeTriedAgain) {
    fake_.answer("nameChange", FakeServer::refusal, "null");
    visitFakeServer();
    open(NameChange::create());
    fill("USER", "USER");
    press("CHANGE");
    EXPECT_THAT(fake_.take("nameChange"), IsEmpty());
    EXPECT_THAT(cues(1), IsEmpty());

    // Thirteen characters, of which the first twelve are sent. The refusal leaves USER stored and
    // the overlay open for another try.
    fill("USER", "あいうえおかきくけこさしす");
    press("CHANGE");
    EXPECT_EQ(fake_.take("nameChange").at(0)["cName"], "あいうえおかきくけこさし");
    EXPECT_FALSE(hasOverlay("Modal"));
    EXPECT_EQ(setting("name").asString(), "USER");
    shot("name-longest");

    // An empty box is stored as NO NAME, and a "null" reply counts as success.
    fill("あいうえおかきくけこさし", "");
    press("CHANGE");
    EXPECT_TRUE(hasOverlay("Modal"));
    EXPECT_EQ(setting("name").asString(), "NO NAME");
}

}  // namespace
}  // namespace orlena
