/*
 * Plays the game from the hub on against a server that other installations share, and checks that
 * scores, names and ids come out right. installAfresh() makes a new installation, while quit() and
 * enterHub() start the same one again with its files. Requests can go through proxy_, which drops,
 * delays or resets them and records each exchange for take(). The longer tests make the server
 * forget a player or lose its database, disturb the registration that follows, and then expect one
 * undisturbed start to put the identity right.
 */
#include <SQLiteCpp/Database.h>

#include "app/Application.h"

#include "server/Server.h"
#include "tests/hub/HubTest.h"
#include "tests/server/Player.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FaultyProxy.h"

namespace orlena {
namespace {

using testing::Contains;
using testing::Not;
using testing::Pair;

/// The whole game, from the hub on, against a server that outlives its installations.
class SharedServer : public HubTest {
protected:
    // The game quits before its folder is emptied, so that it neither uses nor writes the old
    // files. With no settings left it registers as a new player.
    void installAfresh(const std::string& server) {
        quit();
        remove_all(dataFolder());
        create_directories(dataFolder());
        enterHub(19, {.server = server});
    }
    void installAfresh() { installAfresh(server_.url()); }

    void openSmallestExtra() {
        goTo(Room::library);
        press("res/library/4-3.png");
        press("res/extra/s3.png");
    }

    /// Ends back in the hub, and returns the score.
    std::string playRun(int waves) {
        openSmallestExtra();
        press("res/extra/start/1.png");
        // The count is lowered in the condition, so inside the loop it is the number of waves
        // still to come: playRun(3) sees 2, 1 and 0, and presses next twice and finish once.
        while (waves-- > 0) {
            waitForBoard();
            solveBoard();
            wait(2);
            press(waves > 0 ? "res/game/next.png" : "res/extra/finish2.png");
        }
        // Read here, while shared() still holds this run and the way home has not begun.
        const std::string score = std::to_string(shared().score);
        wait(1.5);
        press("res/extra/home.png");
        waitForScene("Home");
        return score;
    }

    /// As an operator would, with the statement that the server's manual gives.
    void forget(int player) const {
        SQLite::Database(serverFolder_ / "server.db", SQLite::OPEN_READWRITE, 5000)
            .exec(fmt::format("PRAGMA foreign_keys = ON; DELETE FROM players WHERE id = {}", player));
    }

    /// The settings but the player id, which hold everything else that the game stores of the identity.
    platform::Dictionary settingsButTheId() const {
        // A new registration may change the id but nothing else, so the rest is compared as a
        // whole before and after.
        platform::Dictionary stored = savedFile("settings.plist").asDictionary();
        stored.erase("playerID");
        return stored;
    }

    // The order of these three matters: the server needs the folder, and the proxy needs the
    // server's address.
    TempFolder serverFolder_;
    server::Server server_{serverFolder_.path() / "server.db"};
    FaultyProxy proxy_{server_.url()};
};

/// The statuses that the server gave each endpoint.
std::multimap<std::string, int> statuses(const std::vector<FaultyProxy::Exchange>& exchanges) {
    // A multimap, because one start may ask the same endpoint more than once with different
    // outcomes.
    std::multimap<std::string, int> found;
    for (const auto& exchange : exchanges) found.emplace(exchange.endpoint, exchange.status);
    return found;
}

TEST_F(SharedServer, RanksTheRunsOfTwoInstallationsUnderTheirNames) {
    installAfresh();
    const std::string better = playRun(3);
    shared().developerSwitch = true;
    goTo(Room::library);
    press("res/library/5-2.png");
    press("res/alliance/create.png");
    shot("hub-alliance");
    press(back);
    pressText("名前変更");
    tapText("USER");
    type("1");
    pressText("CHANGE");  // a touch elsewhere ends the typing, as Enter does
    EXPECT_EQ(setting("name").asString(), "USER1");

    // The second installation has a name and an id of its own; the first one's run is left only on
    // the server.
    installAfresh();
    const std::string lesser = playRun(1);
    openSmallestExtra();
    press("res/extra/world/3.png");
    shot("hub-ranking");
    const float top = findPicture("res/ranking/1.png").at.y;
    EXPECT_NEAR(findText("USER1").at.y, top, 2);
    EXPECT_NEAR(findText(better).at.y, top, 2);
    const float second = findPicture("res/ranking/2.png").at.y;
    // The lesser score may be on the screen more than once, as the player's own result is also
    // shown apart from the list, so one match in the second row is enough.
    EXPECT_TRUE(
        std::ranges::any_of(findAll(ScreenNode::Kind::text, lesser),
                            [second](const ScreenNode& text) { return std::abs(text.at.y - second) < 2; }));
}

/// The server program, on a database of its own.
class ServerProgram {
public:
    // Port 0 lets the system pick a free one, so the address is known only from the line that the
    // program prints. The constructor waits for that line, and substr throws if it holds no
    // address.
    explicit ServerProgram(const std::filesystem::path& database)
        : program_({ORLENA_SERVER_PROGRAM, "--port", "0", "--db", database}) {
        const std::string line = program_.readLine();
        url_ = line.substr(line.find("http://"));
    }

    const std::string& url() const { return url_; }

private:
    ChildProcess program_;
    std::string url_;
};

TEST_F(SharedServer, RegistersAgainWithAServerThatHasLostItsDatabase) {
    const TempFolder lost;
    std::optional<ServerProgram> server(lost / "server.db");
    const Player other(server->url(), "other");
    installAfresh(server->url());
    // The other player took id 1. After the loss the game is the first to register, so its id must
    // change from 2 to 1.
    ASSERT_EQ(setting("playerID").asInt(), 2);
    playRun(1);
    quit();

    // The program has to end before its database is removed. The new one gets a port of its own,
    // so the hub is entered with the new address.
    server.reset();
    remove_all(lost.path());
    create_directories(lost.path());
    server.emplace(lost / "server.db");
    enterHub(19, {.server = server->url()});
    EXPECT_EQ(setting("playerID").asInt(), 1);
    EXPECT_EQ(setting("name").asString(), "USER");
    const std::string score = playRun(1);
    EXPECT_THAT(savedFile("save/300.plist").asArray(), testing::SizeIs(2)) << "the runs of before stay";

    const Player viewer(server->url(), "viewer");
    const Answer ranking = viewer.ask("getRanking", {{"serial", "300"}});
    // The run played after the loss must stand under the new id, 1, and not under the 2 of before.
    EXPECT_THAT(ranking.body,
                testing::HasSubstr(fmt::format(R"("name":"USER","player":1,"score":{},)", score)));
}

TEST_F(SharedServer, EndsUnderTheServersIdWhereverARegistrationAgainIsCutOff) {
    using Fault = FaultyProxy::Fault;
    struct CutOff {
        const char* what;
        std::string endpoint;
        std::initializer_list<Fault> faults;
        /// After how many of these have reached the server the game quits; 0 when it does not.
        int quitAfter = 0;
    };
    // The faults of a case meet the requests to its endpoint one after another. For the login the
    // first passes with none, since it is the one that tells the game it was forgotten; the
    // second, after the registration, is hit.
    for (const CutOff& cutOff : std::initializer_list<CutOff>{
             {"the reply to setEntry, reset", "setEntry.php", {Fault::reset}},
             {"the reply to setEntry, timed out", "setEntry.php", {Fault::drop}},
             {"a quit while setEntry is under way", "setEntry.php", {Fault::drop}, 1},
             {"the reply to getEntry, reset", "getEntry.php", {Fault::reset}},
             {"the reply to getEntry, timed out", "getEntry.php", {Fault::drop}},
             {"a quit while getEntry is under way", "getEntry.php", {Fault::drop}, 1},
             {"the reply to the login after them, reset", "login.php", {Fault::none, Fault::reset}},
             {"the reply to the login after them, timed out", "login.php", {Fault::none, Fault::drop}},
             {"a quit while the login after them is under way",
              "login.php",
              {Fault::none, Fault::drop},
              2}}) {
        SCOPED_TRACE(cutOff.what);
        installAfresh(proxy_.url());
        const Identity registered = account().identity();
        const platform::Dictionary stored = settingsButTheId();
        ASSERT_NE(registered.playerID, 0);
        quit();
        // Done while the game is not running, so that the next start is the first to learn of it.
        forget(registered.playerID);
        proxy_.take();

        proxy_.fault(cutOff.endpoint, cutOff.faults);
        // A case that quits halfway gets no running time here, so that the loop below can count
        // the requests frame by frame.
        enterHub(19, {.server = proxy_.url()}, cutOff.quitAfter > 0 ? 0 : 0.5);
        std::size_t sent = 0;
        // Runs one frame and then gives the network up to 30 * 10 ms of real time, with the game
        // standing still, so that it can quit before handling a reply. When quitAfter is 0 the
        // loop does not run at all.
        for (int frame = 0; frame < 60 && sent < static_cast<std::size_t>(cutOff.quitAfter); ++frame) {
            wait(Application::frameInterval);
            for (int poll = 0; poll < 30; ++poll) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                // take() empties the proxy's record, so the counts are added up.
                sent += statuses(proxy_.take()).count(cutOff.endpoint);
            }
        }
        ASSERT_GE(sent, static_cast<std::size_t>(cutOff.quitAfter));
        quit();
        EXPECT_EQ(proxy_.faultsToCome(), 0) << "each met its request";
        // Drops the exchanges of the disturbed start; only those of the next one are judged below.
        proxy_.take();

        enterHub(19, {.server = proxy_.url()});
        const Identity healed = account().identity();
        EXPECT_NE(healed.playerID, registered.playerID);
        // Name, password and entry are the ones of the first registration, so the player is the
        // same but for the id.
        EXPECT_EQ(healed, (Identity{healed.playerID, registered.name, registered.pass, registered.entry}));
        EXPECT_EQ(settingsButTheId(), stored);
        const auto answered = statuses(proxy_.take());
        EXPECT_THAT(answered, Contains(Pair("login.php", 200)));
        EXPECT_THAT(answered, Contains(Pair("getAllRankNumber.php", 200)))
            << "sent as the login went, with the identity that came of it";
        // A 403 would mean that some request went out with an identity or code that the server
        // does not accept.
        EXPECT_THAT(answered, Not(Contains(Pair(testing::_, 403))));
    }
}

TEST_F(SharedServer, SendsNothingTwiceAndEndsUnderTheServersIdThroughAFaultyNetwork) {
    proxy_.faultByChance({.delay = 0.3, .drop = 0.04, .reset = 0.25}, 18);
    installAfresh(proxy_.url());
    std::vector<FaultyProxy::Exchange> exchanges;
    for (int run = 0; run < 4; ++run) {
        playRun(1);
        // After the second run the server forgets the player, if there is one: with the
        // registration lost to the faults the id may still be 0.
        if (run == 1 && setting("playerID").asInt() != 0) forget(setting("playerID").asInt());
        quit();
        enterHub(19, {.server = proxy_.url()});
        std::ranges::move(proxy_.take(), std::back_inserter(exchanges));
    }
    // Runs are kept on the device whatever became of their requests.
    EXPECT_THAT(savedFile("save/300.plist").asArray(), testing::SizeIs(4));
    const auto faults = [&exchanges](FaultyProxy::Fault fault) {
        return std::ranges::count(exchanges, fault, &FaultyProxy::Exchange::fault);
    };
    // Makes sure that the network was in fact bad, since the test would prove little without any
    // faults.
    EXPECT_GT(faults(FaultyProxy::Fault::reset), 5);
    EXPECT_GT(faults(FaultyProxy::Fault::drop), 0);
    // libcurl sends a request again, unseen, when a connection that it reused dies before the reply.
    std::vector<std::string> afterAnother;
    for (const auto& exchange : exchanges)
        if (exchange.onConnection > 1) afterAnother.push_back(exchange.endpoint);
    EXPECT_THAT(afterAnother, testing::IsEmpty()) << "each goes on a connection of its own";

    // From here on no fault occurs, and a single start has to settle everything.
    proxy_.faultByChance({}, 0);
    quit();
    enterHub(19, {.server = proxy_.url()});
    const auto answered = statuses(proxy_.take());
    EXPECT_THAT(answered, Contains(Pair("login.php", 200)));
    EXPECT_THAT(answered, Contains(Pair("getAllRankNumber.php", 200)));
    EXPECT_THAT(answered, Not(Contains(Pair(testing::_, 403))));
}

TEST_F(SharedServer, EndsUnderTheServersIdWhenTheIdCouldNotBeFetchedFromAServerThatLostItsDatabase) {
    const TempFolder lost;
    std::optional<ServerProgram> server(lost / "server.db");
    const Player other(server->url(), "other");
    std::optional<FaultyProxy> proxy(server->url());
    installAfresh(proxy->url());
    ASSERT_EQ(setting("playerID").asInt(), 2);
    playRun(1);
    quit();

    // Taken down from the outside in and built up again the other way round, because the proxy is
    // bound to the address of one server.
    proxy.reset();
    server.reset();
    remove_all(lost.path());
    create_directories(lost.path());
    server.emplace(lost / "server.db");
    proxy.emplace(server->url());
    // The server takes the credential, but the reply with the new id is lost. The game is left
    // with the old id, 2, for a player that the server now holds as 1.
    proxy->fault("getEntry.php", {FaultyProxy::Fault::reset});
    enterHub(19, {.server = proxy->url()});
    EXPECT_THAT(statuses(proxy->take()), Contains(Pair("setEntry.php", 200)));
    quit();

    enterHub(19, {.server = proxy->url()});
    // An id of 1 shows that the game found the player already registered and did not add a second
    // one.
    EXPECT_EQ(setting("playerID").asInt(), 1);
    const std::string score = playRun(1);
    EXPECT_THAT(savedFile("save/300.plist").asArray(), testing::SizeIs(2)) << "the runs of before stay";
    const Player viewer(server->url(), "viewer");
    EXPECT_THAT(viewer.ask("getRanking", {{"serial", "300"}}).body,
                testing::HasSubstr(fmt::format(R"("name":"USER","player":1,"score":{},)", score)));
}

}  // namespace
}  // namespace orlena
