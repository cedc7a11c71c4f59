/*
 * Plays whole runs of the extra and training modes on the real game scene, against local HTTP
 * servers that stand in for the ranking. A test starts a run with a chosen state and server, lets
 * time pass or spends moves, and then compares the shared run state, the saved records and the
 * posts that reached the server. The limits on time, moves and lives are passed on purpose, often
 * with a long wait afterwards to show that nothing more is lost. The server object must outlive
 * the game that talks to it, which the fixture sees to when a test ends.
 */
#include <httplib.h>

#include "data/StageTable.h"
#include "data/SuspendedRun.h"
#include "platform/base/Log.h"
#include "tests/play/GameTest.h"
#include "tests/support/FakeServer.h"

namespace orlena {
namespace {

/// A server that gives every score the same rank, and counts the runs posted to it.
class FixedRanking {
public:
    // Binds before the thread starts, so the port is known as soon as the constructor returns. The
    // wait at the end makes sure that the server is really running before anyone uses it or stops
    // it.
    explicit FixedRanking(const std::string& reply) {
        server_.Post("/orlena/php/getRankNumber.php",
                     [reply](const httplib::Request&, httplib::Response& response) {
                         response.set_content(reply, "application/json");
                     });
        server_.Post("/orlena/php/setRanking.php",
                     [this](const httplib::Request& request, httplib::Response&) {
                         // Requests are handled on the server's own threads while the test reads
                         // the list.
                         const std::scoped_lock lock(mutex_);
                         posts_.push_back(request.body);
                     });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // Makes the listening call return; otherwise the thread's destructor would wait for it for
    // ever.
    ~FixedRanking() { server_.stop(); }

    std::string address() const { return fmt::format("http://127.0.0.1:{}", port_); }
    // Returns a copy made under the lock, so the caller can look at it while more posts arrive.
    std::vector<std::string> posts() {
        const std::scoped_lock lock(mutex_);
        return posts_;
    }

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::vector<std::string> posts_;
    int port_ = 0;
    // Declared last and so joined first, while the server, the lock and the list that it uses
    // still exist.
    std::jthread thread_;
};

class Extra : public GameTest {
protected:
    void TearDown() override {
        // The game is shut down before its server goes away.
        GameTest::TearDown();
        ranking.reset();
    }

    void startRun(int size, ExtraRun run = {}, Launch launch = {},
                  const char* reply = R"({"rank":12,"next":900})") {
        // Replaces the server of an earlier run, if there is one, and with it the posts counted so
        // far.
        launch.server = ranking.emplace(reply).address();
        startExtra(GameMode::EXTRA, size, run, std::move(launch));
    }

    void goOn() {
        tapPicture("res/game/next.png");
        waitForBoard();
    }

    /// Spends moves and leaves the board empty.
    void wasteMoves(int count) {
        const GridPos pos = spareCell();
        // The first tap of each pair places a number and the second takes it back. Such a pair
        // costs one move.
        for (int move = 0; move < 2 * count; ++move) tapCell(pos);
    }

    Array records(int size) const { return savedFile(fmt::format("save/{}00.plist", size)).asArray(); }

    std::optional<FixedRanking> ranking;
};

TEST_F(Extra, ARunGoesThroughEveryKindOfWaveToOneRecordAndOnePost) {
    startRun(3);
    wait(0.1);
    EXPECT_TRUE(hasText("12"));
    const int answerCount = board().answerCount();
    solveBoard();
    wait(1.5);
    shot("wave-cleared");
    // Wave 1, with 29 of 30 seconds and all but the answer's moves of 15 left, in the first sixth of the
    // time.
    const std::int64_t score = (1 + 29 + 15 - answerCount) * 3 / 2;
    EXPECT_EQ(shared().score, score);
    // The server named 900 as the score of the next rank, and the plate shows how much is still
    // missing.
    EXPECT_TRUE(hasText(std::to_string(900 - score)));
    goOn();

    wait(21);
    shot("wave-late");
    // With the 21 seconds before, this passes the limit of 30.
    wait(10);
    shot("wave-failed");
    EXPECT_TRUE(hasPicture("res/extra/failed/0.png"));
    EXPECT_EQ(shared().life, 2);
    goOn();

    answer("res/extra/reset.png", "はい");
    wait(1);
    shot("wave-given-up");
    pressEraser(3);
    // The wave was given up and has cost its life already. Neither the eraser nor the clock may
    // take another.
    wait(40);
    EXPECT_EQ(shared().life, 1);
    goOn();

    // Runs out of moves this time, which takes the last life, so there is no next wave to go on
    // to.
    wasteMoves(14);
    wait(1.5);
    shot("wave-last");
    EXPECT_EQ(shared().extraRun(), (ExtraRun{4, 4, score, 0}));
    EXPECT_FALSE(hasPicture("res/game/next.png"));
    tapPicture("res/extra/finish2.png");
    // A second tap on the same button must not store or post the run twice, as the single record
    // and single post below show.
    tapPicture("res/extra/finish2.png");
    wait(2);
    shot("run-over");
    ASSERT_EQ(records(3).size(), 1);
    EXPECT_EQ(records(3)[0]["score"].asInt(), score);
    EXPECT_EQ(records(3)[0]["ranking"].asInt(), 12);
    EXPECT_THAT(ranking->posts(), ElementsAre(testing::HasSubstr(R"("waves":"4")")));
    EXPECT_EQ(countPictures("res/extra/newrecord.png"), 2);

    tapPicture("res/extra/retry.png");
    waitForBoard();
    // A retry begins with a fresh run and carries over neither score nor lives.
    EXPECT_EQ(shared().extraRun(), ExtraRun{});
}

TEST_F(Extra, PostsTheRunAfterASlowRankAtTheWaveEnd) {
    const char* const rank = R"({"rank":12,"next":900})";
    FakeServer server;
    // The request at the start is answered and the one at the end of the wave meets the silence.
    // The run still has to be posted, and no third request is made.
    server.answer("getRankNumber", rank, FakeServer::silence, rank);
    server.answer("setRanking", "{}");
    startExtra(GameMode::EXTRA, 3, {}, {.server = server.url()});
    solveBoard();
    wait(1.5);
    tapPicture("res/extra/finish2.png");
    wait(2);
    EXPECT_THAT(server.take("getRankNumber"), testing::SizeIs(2));
    EXPECT_THAT(server.take("setRanking"), ElementsAre(Contains(testing::Pair("waves", "1"))));
}

TEST_F(Extra, ALastMoveThatSolvesTheBoardIsAClear) {
    startRun(3);
    // Leaves exactly as many moves as the answer needs: with 5 numbers, 10 of the 15 are wasted.
    // The last move then uses up the limit and solves the board at once, and solving has to win.
    wasteMoves(15 - board().answerCount());
    solveBoard();
    EXPECT_TRUE(hasText("SCORE"));
    EXPECT_FALSE(hasPicture("res/extra/failed/0.png"));
    EXPECT_EQ(shared().life, 3);
}

TEST_F(Extra, DialogsAndThePauseHoldTheClock) {
    startRun(3);
    for (const Vec2 button : {Vec2{227, 1050}, {600, 1036}, {448, 990}, {600, 956}}) {
        tap(button);
        // Twice the whole time limit, so a clock that ran on behind any of the four would cost a
        // life.
        wait(60);
        hasOverlay("Pause") ? tap(320, 600) : tapText("いいえ");
        wait(1);
        EXPECT_TRUE(layer<Game>()->active());
    }
    // Now nothing holds the clock. These 30 seconds and the short waits above use up the wave, and
    // exactly one life goes.
    wait(30);
    EXPECT_EQ(shared().life, 2);
}

TEST_F(Extra, ARestKeepsTheRunForItsNextWave) {
    startRun(4, {.stage = 30, .waves = 5, .score = 70, .life = 3});
    answer("res/extra/reset.png", "はい");
    answer("res/extra/rest.png", "はい");
    waitForScene("Home");
    // Giving up took one of the three lives, and what is kept is already the next wave: 6 after 5,
    // with pattern 1 following 30. The score stays at 70.
    EXPECT_EQ(SuspendedRun(files(), shared().saveDir, {.size = 4}).load(), (ExtraRun{1, 6, 70, 2}));
    // A run at rest is not over, so it leaves no record yet.
    EXPECT_THAT(records(4), IsEmpty());
}

TEST_F(Extra, FinishingMidWaveIsRecordedButNotPostedAndCanEarnAnEpilogue) {
    // The earlier score is higher than that of the new run, which is therefore stored but not
    // marked as a record.
    const Array earlier{Dictionary{{"score", "1234567"}, {"waves", "48"}}};
    startRun(5, {.waves = 2, .score = 123456}, {.files = {{"save/500.plist", earlier}}});
    answer("res/extra/finish.png", "はい");
    pressEraser(3);
    // Far longer than a wave lasts: after finishing, the clock takes no more lives.
    wait(200);
    shot("run-over-unlocking");
    EXPECT_EQ(shared().life, 3);
    EXPECT_EQ(records(5).size(), 2);
    EXPECT_THAT(ranking->posts(), IsEmpty());
    EXPECT_TRUE(setting("ex600").asBool());
    EXPECT_FALSE(hasPicture("res/extra/retry.png"));
    EXPECT_FALSE(hasPicture("res/extra/newrecord.png"));

    tapPicture("res/extra/home.png");
    // Home is already on its way, so this second button must not open anything.
    tapPicture("res/extra/rank2.png");
    EXPECT_THAT(overlays(), IsEmpty());
    waitForScene("Novel");
}

TEST_F(Extra, TheRankPlateFitsOrIgnoresWhatTheServerSays) {
    int size = 3;
    // A fraction is cut off, and six digits still fit. Seven digits give five question marks,
    // while a reply without the next score, or no object at all, gives four.
    for (const auto& [reply, shown] : {std::pair{R"({"rank":1234.9,"next":5})", "1234"},
                                       {R"({"rank":123456,"next":5})", "123456"},
                                       {R"({"rank":1234567,"next":5})", "?????"},
                                       {R"({"rank":7})", "????"},
                                       {"null", "????"}}) {
        quit();
        startRun(size, {}, {}, reply);
        wait(0.1);
        // Counts up for the next round as well, so the five replies are shown on sizes 3 to 7.
        shot(fmt::format("extra-{}", size++));
        EXPECT_TRUE(hasText(shown)) << reply;
    }
}

TEST_F(Extra, ARunAndTrainingGoRoundATableThatLacksNumbersToTheOnePatternThatCanBePlayed) {
    // Writes a table with two rows: pattern 1 with an empty target, which cannot be played, and
    // pattern 5 as shipped. The shipped table is read before it is replaced.
    const auto onlyPatternFive = [] {
        const StageTable shipped = StageTable::ofExtra(files(), 3);
        const auto row = [&](int no, const char* target) {
            const BoardStrings pattern = shipped.find(no);
            return Dictionary{{"sts", 1},
                              {"No", no},
                              {"stage", pattern.stage},
                              {"target", target != nullptr ? target : pattern.target},
                              {"answer", pattern.answer}};
        };
        replaceTable("stage/extra/3.plist", {row(1, ""), row(5, nullptr)});
    };
    // Pattern 1 is reported because it has a row that is no use. The numbers 2 to 4 have no row
    // and are passed over without a word.
    const std::vector<std::string> passedOver{"board extra 3 pattern 1"};
    startRun(3, {}, {.prepare = onlyPatternFive});
    // The run would begin with pattern 1 and moves on to the first one that can be played.
    EXPECT_EQ(shared().extraRun(), (ExtraRun{.stage = 5}));
    solveBoard();
    wait(1.5);
    EXPECT_TRUE(hasPicture("res/extra/rest.png"));
    goOn();
    // The search runs past the end of the table, skips pattern 1 again and comes back to 5. The
    // report is not repeated.
    EXPECT_EQ(shared().extraRun().stage, 5);
    EXPECT_EQ(platform::missingAssets(), passedOver);
    // Clears the list, so that the training below has to report pattern 1 by itself.
    platform::forgetMissing();

    startExtra(GameMode::TRAINING, 3, {.stage = 5}, {.prepare = onlyPatternFive});
    goOn();
    EXPECT_EQ(shared().extraRun(), (ExtraRun{.stage = 5, .waves = 2}));
    EXPECT_EQ(platform::missingAssets(), passedOver);
    platform::forgetMissing();
}

TEST_F(Extra, TrainingHasNoLimitsAndPaysAndStoresNothing) {
    startExtra(GameMode::TRAINING, 6, {.stage = 30});
    // Twenty times the limit of a run's first wave, and the board must still be open.
    wait(600);
    shot("training");
    // Training can go on without solving the board. After pattern 30 comes pattern 1.
    tapPicture("res/game/next.png");
    waitForBoard();
    EXPECT_EQ(shared().extraRun(), (ExtraRun{.stage = 1, .waves = 2}));

    solveBoard();
    wait(1.5);
    shot("training-result");
    EXPECT_FALSE(hasPicture("res/game/list.png"));
    EXPECT_EQ(shared().coin, 0);
    EXPECT_THAT(files().listFiles("save"), IsEmpty());
    goOn();
    EXPECT_EQ(shared().extraRun(), (ExtraRun{.stage = 2, .waves = 2}));
    // One entry for the whole session: the music does not start again with each board.
    EXPECT_THAT(music(), ElementsAre(6));
}

}  // namespace
}  // namespace orlena
