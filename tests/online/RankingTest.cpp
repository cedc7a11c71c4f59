/*
 * Opens the ranking panel in its two modes, over runs kept on the device and over a server's list,
 * and compares the texts and positions on the screen. keepRun() writes local runs, while other
 * players put theirs on the server by request. Online, the panel shows the list only if the whole
 * reply is good; after a refusal, a bad reply or a lost server just the title is left. Several
 * tests change the server's database or port behind the game's back, so the order of their steps
 * matters.
 */
#include <SQLiteCpp/Database.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "data/ExtraRecords.h"
#include "online/Ranking.h"
#include "tests/online/OnlineTest.h"

namespace orlena {
namespace {

class Rankings : public OnlineTest {
protected:
    // Writes under the save folder that shared() names at that moment, so the tests call it after
    // their visit.
    static void keepRun(ExtraKind kind, std::int64_t score, int waves) {
        ExtraRecords(files(), shared().saveDir, kind).add({.waves = waves, .score = score}, 0, currentTime());
    }

    // Shows the kind for which the tests keep runs as {5, 1, 0} and post them under serial 510.
    // The texts are complete only when the Load overlay has gone.
    void openOnline() {
        open(Ranking::create(5, 1, 0, true));
        waitUntil([] { return !hasOverlay("Load"); }, 1);
    }

    static constexpr const char* onlineTitle = "dirov 5x5 難関\n異世界ランキング";

    /// Both modes set their titles alike in the panel's heading.
    static void expectTitle(std::string_view title) {
        const ScreenNode text = findText(title);
        const ScreenNode panel = findPicture("res/ranking/frame.png");
        const auto& style = std::dynamic_pointer_cast<Label>(text.node.lock())->style();
        EXPECT_EQ(std::pair(style.size, style.lineHeight), std::pair(32.0F, 31.0F)) << title;
        EXPECT_NEAR(text.at.x, panel.at.x, 0.5) << title;
        // The title sits at 0.968 of the panel's height from the bottom. Positions are centres, so
        // 0.5 is taken off: on a panel 1000 high it is 468 above the centre.
        EXPECT_NEAR(text.at.y, panel.at.y + (0.968 - 0.5) * panel.size.height, 0.5) << title;
    }
};

TEST_F(Rankings, ListTheRunsKeptOnTheDevice) {
    visit({.server = "none"});
    // Scores grow with the cube of the run: run 1 gives 173 with 6 waves, run 20 gives 8000 * 173
    // = 1384000 with 120. The best is added last, so the list has to sort them.
    for (int run = 1; run <= 20; ++run) keepRun({3, 0, 1}, run * run * run * 173, run * 6);
    // A run of another kind, whose score must not turn up even at the end of the list.
    keepRun({3, 0, 0}, 77, 1);
    open(Ranking::create(3, 0, 1, false));
    shot("ranking-local");
    expectTitle("dirov 3x3 特殊");
    EXPECT_THAT(texts(), IsSupersetOf({"dirov 3x3 特殊", "1384000", "120", "26.01.31"}));
    EXPECT_EQ(findText("1384000").at.y, findPicture("res/ranking/1.png").at.y + 1);
    EXPECT_FALSE(hasText("173"));

    drag({320, 200}, {320, 950});
    wait(2);
    EXPECT_TRUE(hasText("173"));
    EXPECT_FALSE(hasText("77"));
    press(back);
    EXPECT_THAT(overlays(), IsEmpty());
    EXPECT_THAT(cues(1), ElementsAre(9));
}

TEST_F(Rankings, ShowOtherInstallationsAndRefuseAForgedCode) {
    const Player rival(real_.url(), "rival");
    rival.finishRun(900, 9, "510");
    // Goes to another serial, so its 5000 must not appear in the list for 510.
    rival.finishRun(5000, 50, "500");
    visitRealServer();
    blank().post(endpoint::setRanking, {{"serial", "510"}, {"score", "300"}, {"waves", "4"}, {"rank", "2"}});
    for (const auto& [score, waves] : {std::pair{120, 8}, {300, 7}, {300, 4}})
        keepRun({5, 1, 0}, score, waves);

    openOnline();
    // The player's result is there twice, once at place 2 and once in a row without a place. Of
    // the local runs neither the 120 nor the 300 with 7 waves may show.
    EXPECT_THAT(texts(), testing::UnorderedElementsAre(onlineTitle, "1", "rival", "900", "9", "2", "USER",
                                                       "300", "4", "USER", "300", "4"));
    EXPECT_GT(findPicture("res/ranking/2.png").size.width, findPicture("res/ranking/1.png").size.width);
    EXPECT_THAT(rival.ask("getRanking", {{"serial", "510"}}).body, testing::HasSubstr("USER"));
    press(back);

    // A valid code, but of another player. The server refuses it together with this player's id,
    // and the panel keeps only its title.
    shared().code = rival.code;
    openOnline();
    shot("ranking-refused");
    EXPECT_THAT(texts(), ElementsAre(onlineTitle));
}

TEST_F(Rankings, ShowEveryRowWhenANameInTheServersFileIsNotUtf8) {
    const Player rival(real_.url(), "rival");
    rival.finishRun(900, 9, "510");
    // The bytes are an a, one that cannot occur in UTF-8, and a b. The bad one is shown as the
    // replacement character and must not cost the other rows. The server has the file open too,
    // hence the wait of up to 5000 ms for a lock.
    SQLite::Database(serverFolder_ / "server.db", SQLite::OPEN_READWRITE, 5000)
        .exec("UPDATE players SET name = CAST(X'61FF62' AS TEXT) WHERE name = 'rival'");
    visitRealServer();
    blank().post(endpoint::setRanking, {{"serial", "510"}, {"score", "300"}, {"waves", "4"}, {"rank", "2"}});
    keepRun({5, 1, 0}, 300, 4);

    openOnline();
    shot("ranking-name-not-utf8");
    EXPECT_THAT(texts(), testing::UnorderedElementsAre(onlineTitle, "1", "a�b", "900", "9", "2", "USER",
                                                       "300", "4", "USER", "300", "4"));
}

TEST_F(Rankings, GoOfflineWhenTheLocalServerLosesItsFile) {
    visit({});
    // Cuts the base address back to the server's root, which ends in a slash after the port.
    const std::string url = shared().phpBaseUrl.substr(0, shared().phpBaseUrl.find("orlena/php/"));
    const Player other(url, "other");
    other.finishRun(900, 9, "510");
    // The server is still running and loses the file under its feet.
    std::filesystem::remove(dataFolder() / "server.db");

    openOnline();
    EXPECT_THAT(texts(), ElementsAre(onlineTitle));
    press(back);
    // Stopped, and what the path holds now is left for the next start.
    EXPECT_EQ(other.finishRun(901, 9, "510").status, 0);
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "server.db"));

    // Whatever takes up its port now hears nothing from the game.
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    // Non-blocking, so that accept() below returns -1 at once when nobody has connected, where it
    // would otherwise hang.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    const int yes = 1;
    // Lets bind() succeed while old connections of the stopped server still linger on the port.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 8), 0);
    openOnline();
    EXPECT_THAT(texts(), ElementsAre(onlineTitle));
    press(back);
    EXPECT_THAT(overlays(), IsEmpty());
    EXPECT_EQ(accept(listener, nullptr, nullptr), -1);
    close(listener);
}

TEST_F(Rankings, KeepTheLongestNamesAndScoresInTheirColumns) {
    const std::string longest = "森の奥に住む数字の魔女様";
    std::string rows =
        fmt::format(R"([{{"player":1,"name":"{}","score":999999999,"waves":999999}})", longest);
    // Doubled braces come out as single ones. Place 5 gets 400000 / 5 = 80000 and 200 / 5 = 40
    // waves, the same as the run kept below for player 5.
    for (int place = 2; place <= 100; ++place) {
        rows += fmt::format(R"(,{{"player":{0},"name":"旅人{0}","score":{1},"waves":{2}}})", place,
                            400'000 / place, 200 / place);
    }
    fake_.answer("getRanking", rows + "]");
    visitFakeServer();
    keepRun({5, 1, 0}, 80'000, 40);
    openOnline();
    shot("ranking-online");
    expectTitle(onlineTitle);

    // Gives the left edge of a node for a side of -1 and the right edge for 1.
    const auto edge = [](const ScreenNode& node, float side) {
        return node.at.x + side * node.size.width / 2;
    };
    EXPECT_LT(edge(findText(longest), 1), edge(findText("999999999"), -1));
    EXPECT_LT(edge(findText("999999999"), 1), edge(findText("999999"), -1));
    driver().wheel(frame::centre, -1000);
    shot("ranking-end");
    EXPECT_TRUE(hasText("旅人100"));
}

TEST_F(Rankings, StayEmptyAndClosableAfterABadReply) {
    visitFakeServer();
    keepRun({5, 1, 0}, 300, 4);
    // In the last reply the first row is good and the second has a number for a name, which is
    // enough to drop both. The local run does not show either.
    for (const char* reply :
         {FakeServer::refusal, "null", R"({"player":1})", "[1,2,3]",
          R"([{"player":1,"name":"a","score":2,"waves":1},{"player":2,"name":7,"score":1,"waves":1}])"}) {
        fake_.answer("getRanking", reply);
        openOnline();
        EXPECT_THAT(texts(), ElementsAre(onlineTitle)) << reply;
        press(back);
        EXPECT_THAT(overlays(), IsEmpty());
    }
}

}  // namespace
}  // namespace orlena
