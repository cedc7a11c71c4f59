#include "server/Server.h"
#include "tests/hub/HubTest.h"
#include "tests/server/Player.h"
#include "tests/support/ChildProcess.h"

namespace orlena {
namespace {

/// The whole game, from the hub on, against a server that outlives its installations.
class SharedServer : public HubTest {
protected:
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
        while (waves-- > 0) {
            waitForBoard();
            solveBoard();
            wait(2);
            press(waves > 0 ? "res/game/next.png" : "res/extra/finish2.png");
        }
        const std::string score = std::to_string(shared().score);
        wait(1.5);
        press("res/extra/home.png");
        waitForScene("Home");
        return score;
    }

    TempFolder serverFolder_;
    server::Server server_{serverFolder_.path() / "server.db"};
};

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

    installAfresh();
    const std::string lesser = playRun(1);
    openSmallestExtra();
    press("res/extra/world/3.png");
    shot("hub-ranking");
    const float top = findPicture("res/ranking/1.png").at.y;
    EXPECT_NEAR(findText("USER1").at.y, top, 2);
    EXPECT_NEAR(findText(better).at.y, top, 2);
    const float second = findPicture("res/ranking/2.png").at.y;
    EXPECT_TRUE(
        std::ranges::any_of(findAll(ScreenNode::Kind::text, lesser),
                            [second](const ScreenNode& text) { return std::abs(text.at.y - second) < 2; }));
}

/// The server program, on a database of its own.
class ServerProgram {
public:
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
    ASSERT_EQ(setting("playerID").asInt(), 2);
    playRun(1);
    quit();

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
    EXPECT_THAT(ranking.body,
                testing::HasSubstr(fmt::format(R"("name":"USER","player":1,"score":{},)", score)));
}

}  // namespace
}  // namespace orlena
