#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "tests/server/ServerFixture.h"
#include "tests/support/ChildProcess.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

std::string urlOf(const ChildProcess& program) {
    const std::string line = program.readLine();
    return line.substr(line.find("http://127.0.0.1:"));
}

std::string bytesOf(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

std::string journalModeOf(const std::filesystem::path& file) {
    return SQLite::Database(file.string(), SQLite::OPEN_READONLY)
        .execAndGet("PRAGMA journal_mode")
        .getString();
}

TEST(Program, KeepsWhatItAcknowledgedWhenKilled) {
    const TempFolder folder;
    const std::vector<std::string> command{ORLENA_SERVER_PROGRAM, "--port", "0", "--db",
                                           folder / "server.db"};
    ChildProcess first(command);
    Player ann(urlOf(first), "ann");

    int acknowledged = 0;
    std::jthread killer;
    while (ann.finishRun(acknowledged + 1).status == 200) {
        if (++acknowledged == 20) killer = std::jthread([&] { first.signal(SIGKILL); });
    }
    ASSERT_GE(acknowledged, 20);

    ChildProcess second(command);
    ann.url = urlOf(second);
    const Answer ranking = ann.ask("getRanking", {{"serial", "500"}});
    ASSERT_EQ(ranking.status, 200);
    EXPECT_GE(ranking.json().get(0).get("score").get<double>(), acknowledged);

    second.signal(SIGTERM);
    EXPECT_EQ(second.wait(), 0);
}

TEST(Program, TwoStartedTogetherOnOneDatabaseBothComeUpAndShareIt) {
    using namespace std::chrono_literals;
    for (const bool older : {false, true}) {
        for (int trial = 0; trial < 3; ++trial) {
            SCOPED_TRACE(fmt::format("{} database, trial {}", older ? "older" : "new", trial));
            const TempFolder folder;
            const std::filesystem::path database = folder / "server.db";
            if (older) {
                { const orlena::server::Server made(database); }
                SQLite::Database(database.string(), SQLite::OPEN_READWRITE)
                    .exec("ALTER TABLE players DROP COLUMN previousCode; PRAGMA user_version = 1");
            }
            // Held until both have come to it, so that they go on from one point.
            SQLite::Database holder(database.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            holder.exec("BEGIN EXCLUSIVE");
            const std::vector<std::string> command{ORLENA_SERVER_PROGRAM, "--port", "0", "--db", database};
            ChildProcess first(command);
            ChildProcess second(command);
            std::this_thread::sleep_for(300ms);
            holder.exec("COMMIT");

            const std::string firstSaid = first.readLine();
            const std::string secondSaid = second.readLine();
            ASSERT_THAT(firstSaid, HasSubstr("http://127.0.0.1:"));
            ASSERT_THAT(secondSaid, HasSubstr("http://127.0.0.1:"));
            const Player ann(firstSaid.substr(firstSaid.find("http")), "ann");
            ASSERT_EQ(ann.finishRun(30).status, 200);
            const Player bob(secondSaid.substr(secondSaid.find("http")), "bob");
            EXPECT_EQ(bob.ask("getRankNumber", {{"serial", "500"}, {"score", "10"}}).body,
                      R"({"next":30,"rank":2})");
            for (ChildProcess* program : {&first, &second}) {
                program->signal(SIGTERM);
                EXPECT_EQ(program->wait(), 0);
            }
            EXPECT_EQ(holder.execAndGet("PRAGMA user_version").getInt(), 2);
        }
    }
}

TEST(Program, RefusesADatabaseThatIsNotItsOwnOrCannotBeWrittenWithoutChangingIt) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* complaint;
        bool readOnly = false;
    };
    const auto madeByAnother = [](const char* sql) {
        return [sql](const std::filesystem::path& file) {
            SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec(sql);
        };
    };
    const auto madeByTheServer = [](const char* sql) {
        return [sql](const std::filesystem::path& file) {
            { const orlena::server::Server made(file); }
            SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec(sql);
        };
    };
    for (const Case& kind : std::vector<Case>{
             {"another program's",
              madeByAnother("CREATE TABLE invoices (id INTEGER PRIMARY KEY, total INTEGER);"
                            "INSERT INTO invoices VALUES (1, 500)"),
              "another program's data"},
             {"another program's players",
              madeByAnother("CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT);"
                            "INSERT INTO players VALUES (1, 'ann')"),
              "another program's data"},
             {"another program's view alone", madeByAnother("CREATE VIEW greeting AS SELECT 'hello'"),
              "another program's data"},
             {"a later version's", madeByTheServer("PRAGMA user_version = 3"), "another version"},
             {"read-only", madeByTheServer(""), "read-only", true},
         }) {
        SCOPED_TRACE(kind.name);
        const TempFolder folder;
        const std::filesystem::path database = folder / "server.db";
        kind.make(database);
        std::vector<std::string> command{ORLENA_SERVER_PROGRAM, "--port", "0", "--db", database};
        if (kind.readOnly) {
            namespace fs = std::filesystem;
            fs::permissions(database, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            // The folder stays open to all, so that only the file keeps the server from writing.
            fs::permissions(folder.path(), fs::perms::all);
            // Root may write any file, so there the server runs as nobody.
            if (geteuid() == 0)
                command.insert(command.begin(),
                               {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        }
        const std::string journalMode = journalModeOf(database);
        const std::string bytes = bytesOf(database);

        // Should the server come up, it is stopped at once, so that the file can still be looked at.
        [&] {
            ChildProcess program(command);
            ASSERT_THAT(program.readLine(),
                        AllOf(HasSubstr("cannot open the database"), HasSubstr(kind.complaint)));
            EXPECT_EQ(program.readLine(), "");
            EXPECT_EQ(program.wait(), 1);
        }();
        EXPECT_EQ(journalModeOf(database), journalMode);
        EXPECT_TRUE(bytesOf(database) == bytes) << "the file is as it was";
    }
}

TEST(Program, CreatesItsTablesInANewOrEmptyFile) {
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty file" : "new file");
        const TempFolder folder;
        const std::filesystem::path database = folder / "server.db";
        if (empty) std::ofstream{database};
        {
            const orlena::server::Server server(database);
            EXPECT_EQ(Player(server.url(), "ann").finishRun(30).status, 200);
        }
        SQLite::Database opened(database.string(), SQLite::OPEN_READONLY);
        EXPECT_EQ(opened.execAndGet("PRAGMA user_version").getInt(), 2);
        EXPECT_EQ(opened.execAndGet("SELECT score FROM scores").getInt(), 30);
        EXPECT_EQ(journalModeOf(database), "wal");
    }
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
    const TempFolder folder;
    const orlena::server::Server other(folder / "other.db");
    const std::string takenPort = std::to_string(std::stoi(other.url().substr(other.url().rfind(':') + 1)));
    std::ofstream(folder / "damaged.db") << "This is no database.";

    for (const auto& [port, database, complaint] : std::vector<std::array<std::string, 3>>{
             {takenPort, "new.db", "cannot listen"},
             {"0", "damaged.db", "cannot open the database"},
             {"0", "missing/new.db", "cannot open the database"},
             {"70000", "new.db", "--port"},
         }) {
        ChildProcess program({ORLENA_SERVER_PROGRAM, "--port", port, "--db", folder / database});
        ASSERT_THAT(program.readLine(), HasSubstr(complaint));
        EXPECT_EQ(program.readLine(), "");
        EXPECT_EQ(program.wait(), 1);
    }
}

}  // namespace
