/*
 * Works the alliance page by touch against two kinds of server. With the real one, other
 * installations found or join alliances through Player, and their own requests confirm what the
 * page has changed. The fake one gives fixed replies, for malformed lists, result codes and
 * overlapping requests that a real server would not readily produce. Tests set up the server's
 * contents before openAlliance(), since the page loads its list on opening.
 */
#include <SQLiteCpp/Database.h>

#include "online/Alliance.h"
#include "tests/online/OnlineTest.h"

namespace orlena {
namespace {

constexpr const char* createTab = "res/alliance/create.png";
constexpr const char* searchTab = "res/alliance/search.png";
constexpr const char* rowPicture = "res/alliance/frame.png";
constexpr const char* noAlliance = "res/home/stage/ques.png";

class Alliances : public OnlineTest {
protected:
    Alliance& openAlliance() {
        Alliance& alliance = open(Alliance::create());
        alliance.backIn();
        wait(0.5);
        return alliance;
    }

    /// Another installation founds an alliance.
    Player found(const std::string& leader, const std::string& name, const std::string& pass,
                 const std::string& comment = "どなたでもどうぞ") {
        // Returned so that a test can go on asking as the leader. The alliance stays on the server
        // if the caller drops the result. An empty password makes it open to all.
        Player player(real_.url(), leader);
        player.ask("setAlliance", {{"name", name}, {"comment", comment}, {"pass", pass}});
        return player;
    }

    static std::string row(int id, int icon = 1) {
        // Doubled braces come out as single ones, and the number is used for both id and name:
        // row(8) has id 8 and the name 同盟8.
        return fmt::format(
            R"({{"id":{0},"name":"同盟{0}","owner":"o","comment":"c","passkey":0,"vol":30,"icon":{1}}})", id,
            icon);
    }
};

TEST_F(Alliances, AreFoundedAndDeletedByTheirLeader) {
    const Player onlooker(real_.url(), "onlooker");
    visitRealServer();
    openAlliance();
    shot("alliance-empty");
    EXPECT_TRUE(hasPicture(noAlliance));

    tapPicture(createTab);
    press(createTab);  // a double tap opens one page
    // One page has three boxes, for name, comment and password, so a second page from the double
    // tap would make it six.
    EXPECT_EQ(countOf(boxPicture), 3);
    shot("alliance-create");
    fill("NAME", "りんごの会");
    // The comment and password are still empty, so OK must not lead to any dialog yet.
    press("OK");
    EXPECT_FALSE(hasOverlay("Modal"));
    fill("COMMENT", "おなかがすいたら集まる会です。おやつは各自持参で");
    fill("PASS", "1x23");
    shot("alliance-create-filled");
    // The x in "1x23" is dropped, and the 4 typed after OK comes too late. The password shown
    // further down is therefore 123.
    pressAndTypeOn("OK", "4");
    shot("alliance-created");
    EXPECT_TRUE(hasText("同盟を作りました。"));
    press("OK");
    press(back);

    press("パス表示");
    shot("alliance-leader");
    EXPECT_THAT(texts(), IsSupersetOf({"りんごの会", "Alliance ID : 1", "1 / 100", "同盟主", "123"}));
    EXPECT_TRUE(hasPicture("res/item/lock.png"));
    EXPECT_TRUE(setting("alliancePass").isNull());
    // The onlooker joins with the password the page displayed, which proves that the server stored
    // the same one. This makes two members, as the next visit shows.
    EXPECT_EQ(onlooker.ask("changeAlliance", {{"alliance", "1"}, {"pass", "123"}}).member("success"), "2");

    visitRealServer();
    openAlliance();
    press("パス表示");  // with a list on screen this time
    EXPECT_THAT(texts(), IsSupersetOf({"2 / 100", "123"}));
    press(createTab);
    shot("alliance-delete");
    press("いいえ");
    // Asked of the server directly, because a page that merely still looked right would not prove
    // that いいえ left the alliance alone.
    EXPECT_NE(onlooker.ask("getAlliance").body, "[]");
    press(createTab);
    press("はい");
    EXPECT_TRUE(hasText("同盟を削除しました。"));
    press("OK");
    EXPECT_TRUE(hasPicture(noAlliance));
    EXPECT_EQ(account().alliancePass(), "");
    EXPECT_EQ(onlooker.ask("getAlliance").body, "[]");
    press(back);
    EXPECT_THAT(overlays(), IsEmpty());
}

TEST_F(Alliances, ListEveryRowWhenATextInTheServersFileIsNotUtf8) {
    found("ann", "りんごの会", "");
    found("bob", "みかんの会", "");
    // E3 82 opens a three-byte UTF-8 character, but 61 cannot be its third byte. The broken start
    // becomes one replacement character and 61 remains as the letter a. The 5000 is how many
    // milliseconds to wait if the server has the database locked.
    SQLite::Database(serverFolder_ / "server.db", SQLite::OPEN_READWRITE, 5000)
        .exec("UPDATE alliances SET comment = CAST(X'E38261' AS TEXT) WHERE id = 1");
    visitRealServer();
    openAlliance();
    shot("alliance-comment-not-utf8");
    EXPECT_THAT(texts(), IsSupersetOf({"りんごの会", "�a", "みかんの会", "どなたでもどうぞ"}));
}

TEST_F(Alliances, AreFoundJoinedWithTheirPasswordAndLeft) {
    const std::string secretive = "森の奥に住む魔女のお茶会";
    const Player leader =
        found("WWWWWWWWWWWW", secretive, "4321", "合言葉を知っている方だけ、そっと扉をお叩きなさい");
    found("zedoz", "石の番人", "");
    found("rezu", "迷子の会", "");
    visitRealServer();
    Alliance& alliance = openAlliance();
    shot("alliance-list");
    EXPECT_EQ(countOf("res/alliance/private.png"), 1);

    press(searchTab);
    fill("ID", "9");
    EXPECT_EQ(countOf(rowPicture), 0);
    press("すべて");
    EXPECT_EQ(countOf(rowPicture), 3);
    // A box is found by what it currently shows, so after the first search it goes by "9" and no
    // longer by "ID".
    fill("9", "1");
    wait(0.7);
    shot("alliance-search");
    EXPECT_EQ(countOf(rowPicture), 1);
    press(back);

    const auto joinWith = [&](std::string_view pass) {
        press(rowPicture);
        fill("PASS", pass);
        shot("alliance-password");
        press("はい");
    };
    // The wrong password comes first, to show that a refusal leaves the player without an alliance
    // and still able to try again.
    joinWith("1111");
    shot("alliance-refused");
    EXPECT_TRUE(hasText("同盟変更失敗\nパスワードが違います"));
    press("OK");
    EXPECT_TRUE(hasPicture(noAlliance));
    joinWith("4321");
    EXPECT_TRUE(hasText("同盟変更完了"));
    press("OK");
    shot("alliance-member");
    EXPECT_TRUE(hasText("2 / 100"));
    EXPECT_FALSE(hasText("同盟主"));

    // The only row now is the player's own alliance, so pressing it brings up a message and no
    // password box.
    press(rowPicture);
    EXPECT_TRUE(hasText(Kavel::createModalString("alliance", 5).second));
    press("OK");
    press(searchTab);
    press("すべて");
    EXPECT_EQ(countOf(rowPicture), 2);  // all but the own one
    press(back);

    alliance.withdrawalAlliance();
    wait(0.3);
    EXPECT_TRUE(hasText("同盟を退会しました。"));
    press("OK");
    EXPECT_TRUE(hasPicture(noAlliance));
    // The leader asks from the other installation, and the member count is back to one.
    EXPECT_THAT(leader.ask("getPlayerAlliance").body, testing::HasSubstr(R"("vol":1)"));
}

TEST_F(Alliances, CanBeChosenOnTheSelectionPage) {
    found("zedoz", "石の番人", "");
    found("rezu", "迷子の会", "77");
    visitRealServer();
    openAlliance().createSelectAlliance();
    wait(0.7);
    shot("alliance-select");
    press("石の番人");
    shot("alliance-question");
    // This alliance was founded without a password, so the question can be answered at once. It
    // was also founded first, hence the ID 1 below.
    press("はい");
    press("OK");
    press(back);
    EXPECT_TRUE(hasText("Alliance ID : 1"));
}

TEST_F(Alliances, ListWhatComesBeforeTheFirstBadRow) {
    visitFakeServer();
    // Each reply is paired with the number of rows to be shown. A single object in place of an
    // array lists nothing. A 7 or a row with only an id ends the list, so the good row after it is
    // not shown either, whereas an unknown crest costs no row.
    const std::pair<std::string, std::size_t> replies[] = {
        {"null", 0},
        {row(1), 0},
        {fmt::format("[{},{}]", row(1), row(2, 99)), 2},  // a crest that does not exist is left out
        {fmt::format("[{},7,{}]", row(1), row(2)), 1},
        {fmt::format(R"([{},{{"id":3}},{}])", row(1), row(2)), 1},
    };
    fake_.answer("getPlayerAlliance", R"([{"alliance":3,"author":5,"name":"a"}])", "null");
    for (const auto& [reply, rows] : replies) {
        fake_.answer("getAlliance", reply);
        openAlliance();
        EXPECT_EQ(countOf(rowPicture), rows) << reply;
        // Only null leaves the page without a scroll bar; a reply of the wrong kind still gives a
        // list, though an empty one.
        EXPECT_EQ(hasPicture("res/home/scroll.png"), reply != "null") << reply;
        EXPECT_FALSE(hasText("同盟主") || hasPicture(noAlliance)) << reply;
        press(back);
    }
}

TEST_F(Alliances, ShowOnlyTheLastOfTwoSearchesUnderWay) {
    fake_.answer("getAlliance", fmt::format("[{}]", row(1)));
    visitFakeServer();
    openAlliance();
    press(searchTab);
    const Vec2 all = findText("すべて").at;
    tapText("ID");
    const auto box = service<Director>().editing();
    // Finishing the box starts one search and lifting the finger from すべて starts another, with no
    // time between them for a reply. The box is made the edited one again after the touch goes
    // down, so that it can be finished at that point. Both replies hold one row, so two rows would
    // mean that both were listed.
    driver().down(all);
    service<Director>().setEditing(box);
    box->finish();
    driver().up(all);
    wait(0.7);
    EXPECT_EQ(countOf(rowPicture), 1);
}

TEST_F(Alliances, ShakeOnlyForAWrongPasswordOrAFullHouse) {
    fake_.answer("getAlliance", fmt::format("[{}]", row(8)));
    visitFakeServer();
    const Alliance& alliance = openAlliance();
    const char* full = "Alliance変更失敗\n人数が上限に達しています";
    // Reply, expected dialog text and whether the page shakes. 5 gives the same text as 0 but no
    // shake, and "2" as a string does not count as the number 2, so like null it opens no dialog.
    const std::tuple<const char*, const char*, bool> results[] = {
        {R"({"success":2})", "同盟変更完了", false},
        {R"({"success":1})", "同盟変更失敗\nパスワードが違います", true},
        {R"({"success":0})", full, true},
        {R"({"success":5})", full, false},
        {R"({"success":"2"})", nullptr, false},
        {"null", nullptr, false},
    };
    for (const auto& [reply, text, shakes] : results) {
        fake_.answer("changeAlliance", reply);
        press(rowPicture);
        const Vec2 yes = findText("はい").at;
        tap(yes);
        // Looked at straight after the tap, before the wait below gives a shake time to end.
        EXPECT_EQ(alliance.hasActions(), shakes) << reply;
        tap(yes);  // lands on a dialog that is closing
        wait(1);
        // Exactly one request may have arrived, although はい was tapped twice.
        EXPECT_THAT(fake_.take("changeAlliance"),
                    ElementsAre(IsSupersetOf(FakeServer::Body{{"alliance", "8"}, {"preAlliance", "0"}})));
        ASSERT_EQ(hasOverlay("Modal"), text != nullptr) << reply;
        if (text == nullptr) continue;
        EXPECT_TRUE(hasText(text)) << reply;
        press("OK");
    }
}

}  // namespace
}  // namespace orlena
