// The game server over real HTTP on loopback, with 100,000 players ranked on each of two boards.
// Targets: a rank or ranking request takes under 10 ms at the median; 64 clients at once see no error.

#include <SQLiteCpp/Database.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/Measuring.h"
#include "server/Server.h"
#include "tests/server/Player.h"
#include "tests/support/TempFolder.h"

namespace {

using orlena::server::Server;

// The members are built before the constructor's body runs, so the server is already up on this
// file when the crowd is written to it through a second connection.
struct CrowdedServer {
    CrowdedServer() {
        // `OPEN_READWRITE` does not create a file, so this relies on the server having made the
        // database and its tables. As 100003 is prime, 100,000 consecutive ids get different
        // scores in shuffled order: id 1 gets 7919 and id 13 gets 102947 - 100003 = 2944.
        SQLite::Database((folder / "server.db").string(), SQLite::OPEN_READWRITE).exec(R"sql(
            WITH RECURSIVE crowd(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM crowd WHERE n < 100000)
            INSERT INTO players (credential, name) SELECT n, 'player' || n FROM crowd;
            INSERT INTO scores (player, board, score, waves) SELECT id, 500, id * 7919 % 100003, 9 FROM players;
            -- The worst case for the sum over bands: everybody is in the same one.
            INSERT INTO scores (player, board, score, waves) SELECT id, 300, id % 100, 1 FROM players;)sql");
    }

    // Declared before the server, so that the folder exists when the server opens its file and is
    // removed only after the server has gone.
    TempFolder folder;
    Server server{folder / "server.db"};
};

// The first call fills the database and later ones share it. Initialisation of a local static is
// thread-safe, which matters when 64 threads arrive together.
const std::string& crowdedUrl() {
    static const CrowdedServer crowded;
    return crowded.server.url();
}

void request(benchmark::State& state, const std::string& endpoint, const Members& members) {
    const Player player(crowdedUrl(), "asker");
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state) {
        const Stopwatch stopwatch;
        if (player.ask(endpoint, members).status != 200) return state.SkipWithError("refused");
        times.push_back(stopwatch.milliseconds());
    }
    // The library itself reports a mean, so the median is worked out here.
    state.counters["median_ms"] = median(times);
}

void manyClients(benchmark::State& state) {
    Player player(crowdedUrl(), fmt::format("client{}", state.thread_index()));
    int score = 0;
    for ([[maybe_unused]] auto iteration : state) {
        player.code = fmt::format("{:016}", ++score);
        // A braced list is evaluated from left to right, so each client logs in before it finishes
        // a run, and all four answers are in before the first is counted.
        for (const Answer& answer : {player.logIn(), player.finishRun(score),
                                     player.ask("getRankNumber", {{"serial", "500"}, {"score", "0"}}),
                                     player.ask("getRanking", {{"serial", "500"}})}) {
            // The library sums counters over the threads: 64 clients × 25 iterations × 4 requests
            // make 6400.
            state.counters["requests"].value += 1;
            state.counters["errors"].value += answer.status == 200 ? 0 : 1;
        }
    }
}

void launch(benchmark::State& state, bool firstTime) {
    const TempFolder folder;
    for ([[maybe_unused]] auto iteration : state) {
        // Done before the stopwatch starts. Without it, only the first iteration finds an empty
        // folder and the others reopen its database.
        if (firstTime) std::filesystem::remove(folder / "server.db");
        const Stopwatch stopwatch;
        const Server server(folder / "server.db");
        // The library wants seconds. The server is destroyed after this, so its shutdown is not
        // counted.
        state.SetIterationTime(stopwatch.milliseconds() / 1000);
    }
}

}  // namespace

BENCHMARK_CAPTURE(request, lastRank, "getRankNumber", {{"serial", "500"}, {"score", "0"}})->UseRealTime();
BENCHMARK_CAPTURE(request, lastRankInOneBand, "getRankNumber", {{"serial", "300"}, {"score", "0"}})
    ->UseRealTime();
BENCHMARK_CAPTURE(request, allRanks, "getAllRankNumber", scoreOnEveryBoard("0"))->UseRealTime();
BENCHMARK_CAPTURE(request, ranking, "getRanking", {{"serial", "500"}})->UseRealTime();
BENCHMARK(manyClients)->Threads(64)->Iterations(25)->UseRealTime();
BENCHMARK_CAPTURE(launch, first, true)->Iterations(30)->UseManualTime();
BENCHMARK_CAPTURE(launch, later, false)->Iterations(100)->UseManualTime();

BENCHMARK_MAIN();
