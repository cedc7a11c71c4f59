/*
 * Runs the server as a program of its own, started with a port and a database file, and checks
 * what it prints, how it exits and what it leaves on disk. Cases start a ChildProcess on port 0,
 * read the address from its first line and talk to it through Player over HTTP, while SQLite
 * connections from the test prepare, hold or inspect the same file. Some cases build
 * orlena::server::Server in this process instead. TempFolder gives each case or round its own
 * directory, and children that share a database do so by its path.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <ranges>
#include <thread>

#include "server/Database.h"
#include "tests/server/DatabaseFiles.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/ChildProcess.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

std::string urlOf(const ChildProcess& program) {
    // Takes the program's next line, so it has to be the first read from a fresh child. When that
    // line holds no address, find gives npos and substr throws std::out_of_range, which ends the
    // case there.
    const std::string line = program.readLine();
    return line.substr(line.find("http://127.0.0.1:"));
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
    // Rising scores are sent one after another until one goes unanswered, so acknowledged is the
    // highest score for which a 200 came back.
    while (ann.finishRun(acknowledged + 1).status == 200) {
        // The kill comes from another thread after the 20th reply, so that it falls among requests
        // still being sent. The equality makes it start once, however far the count goes on.
        if (++acknowledged == 20) killer = std::jthread([&] { first.signal(SIGKILL); });
    }
    ASSERT_GE(acknowledged, 20);

    ChildProcess second(command);
    ann.url = urlOf(second);
    const Answer ranking = ann.ask("getRanking", {{"serial", "500"}});
    ASSERT_EQ(ranking.status, 200);
    // The write cut off by the kill may have been stored without its reply arriving, so the best
    // score can be one above the count but not below it.
    EXPECT_GE(ranking.json().get(0).get("score").get<double>(), acknowledged);

    second.signal(SIGTERM);
    EXPECT_EQ(second.wait(), 0);
}

TEST(Program, SeveralStartedTogetherOnOneDatabaseAllComeUpAndShareIt) {
    using namespace std::chrono_literals;
    for (const bool older : {false, true}) {
        for (const int count : {2, 8}) {
            for (int trial = 0; trial < 3; ++trial) {
                SCOPED_TRACE(
                    fmt::format("{} database, {} servers, trial {}", older ? "older" : "new", count, trial));
                const TempFolder folder;
                const std::filesystem::path database = folder / "server.db";
                if (older) {
                    SQLite::Database made = files::open(database);
                    files::writeAsAnEarlierServer(made, 1);
                }
                // Held until all have come to it, so that they go on from one point.
                SQLite::Database holder(database.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
                // The exclusive transaction keeps the children from reading or writing the file
                // until the COMMIT below, 300 ms after the last was started. They then create or
                // upgrade the tables in competition with one another.
                holder.exec("BEGIN EXCLUSIVE");
                const std::vector<std::string> command{ORLENA_SERVER_PROGRAM, "--port", "0", "--db",
                                                       database};
                std::vector<std::unique_ptr<ChildProcess>> programs;
                for (int started = 0; started < count; ++started)
                    programs.push_back(std::make_unique<ChildProcess>(command));
                std::this_thread::sleep_for(300ms);
                holder.exec("COMMIT");

                std::vector<std::string> urls;
                for (const auto& program : programs) {
                    const std::string said = program->readLine();
                    ASSERT_THAT(said, HasSubstr("http://127.0.0.1:"));
                    urls.push_back(said.substr(said.find("http")));
                }
                const Player ann(urls.front(), "ann");
                ASSERT_EQ(ann.finishRun(30).status, 200);
                // The score sent through the first server has to be seen through the others. Bob
                // registers again with each, which by his equal credential gives the same player,
                // and asks where 10 would stand: second, behind the 30.
                for (const std::string& url : urls | std::views::drop(1)) {
                    EXPECT_EQ(
                        Player(url, "bob").ask("getRankNumber", {{"serial", "500"}, {"score", "10"}}).body,
                        R"({"next":30,"rank":2})");
                }
                for (const auto& program : programs) {
                    program->signal(SIGTERM);
                    EXPECT_EQ(program->wait(), 0);
                }
                EXPECT_EQ(holder.execAndGet("PRAGMA user_version").getInt(), 2);
                EXPECT_EQ(holder.execAndGet("PRAGMA application_id").getInt(), orlena::server::applicationId);
            }
        }
    }
}

TEST(Program, RefusesADatabaseThatIsNotItsOwnOrCannotBeWrittenWithoutChangingIt) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* complaint;
        /// Takes rights away, after which the server runs as somebody to whom they apply.
        std::function<void(const fs::path& folder, const fs::path& file)> restrict = {};
    };
    const auto madeByAnother = [](const char* sql, bool leftInTheWal = false) {
        return [=](const fs::path& file) {
            SQLite::Database made = files::open(file);
            // Has to come before the changes: the last connection to close normally moves the -wal
            // into the file and deletes it.
            if (leftInTheWal) files::leaveInTheWal(made);
            made.exec(sql);
        };
    };
    const auto madeByTheServer = [](const char* sql, bool leftInTheWal = false) {
        return [=](const fs::path& file) {
            { const orlena::server::Server made(file); }
            // The server above has been closed again by its scope, so the file has the tables and
            // the stamp before the edit.
            SQLite::Database edited = files::open(file);
            if (leftInTheWal) files::leaveInTheWal(edited);
            edited.exec(sql);
        };
    };
    const auto madeByAnEarlierServer = [](int version, const char* sql) {
        return [=](const fs::path& file) {
            SQLite::Database made = files::open(file);
            files::writeAsAnEarlierServer(made, version);
            made.exec(sql);
        };
    };
    // Another program's change, cut off after part of it had reached the file: copies taken while it is
    // under way are what its crash would leave.
    const auto cutOffByAnother = [](const fs::path& file) {
        const fs::path scratch = file.parent_path() / "scratch";
        fs::create_directory(scratch);
        SQLite::Database other = files::open(scratch / "notes.db");
        // With a cache of five pages the UPDATE of about 2 MB of text cannot stay in memory, so
        // SQLite writes changed pages to the file before the commit, after saving the old ones in
        // the journal. That gives a file that is partly new and a journal that could undo it.
        other.exec(
            "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT);"
            "WITH RECURSIVE row(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM row WHERE n < 2000)"
            "  INSERT INTO notes (text) SELECT hex(randomblob(500)) FROM row;"
            "PRAGMA user_version = 1; PRAGMA cache_size = 5; BEGIN; UPDATE notes SET text = 'x'");
        fs::copy_file(scratch / "notes.db", file);
        // SQLite finds a journal by its name, so the copy has to be named after the copied file to
        // be taken as belonging to it.
        fs::copy_file(scratch / "notes.db-journal", file.string() + "-journal");
    };
    const auto forAll = [](fs::perms file, fs::perms folder) {
        return [=](const fs::path& folderPath, const fs::path& filePath) {
            // fs::permissions replaces the rights as a whole here, so what the two arguments leave
            // out is taken away, even from the owner.
            fs::permissions(filePath, file);
            fs::permissions(folderPath, folder);
        };
    };
    using enum fs::perms;
    // These come to 0444, 0666 and 0555. A folder needs the right to execute to be entered, and
    // the right to write for SQLite to create a -wal or a journal in it.
    const fs::perms readable = owner_read | group_read | others_read;
    const fs::perms writable = readable | owner_write | group_write | others_write;
    const fs::perms enterable = readable | owner_exec | group_exec | others_exec;
    // A version number or a table name alone must not pass for the server's own file: other
    // programs also use user_version 1 or 2 and may have a table called players. So the cases pair
    // a matching number with wrong tables, the server's tables with the wrong number, and its
    // tables with another application_id.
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
             {"another program's at version 1, with a rollback journal",
              madeByAnother("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT);"
                            "INSERT INTO notes VALUES (1, 'milk'); PRAGMA user_version = 1"),
              "another program's data"},
             {"another program's players at version 1",
              madeByAnother("CREATE TABLE players (id INTEGER PRIMARY KEY, login TEXT);"
                            "INSERT INTO players VALUES (1, 'ann'); PRAGMA user_version = 1"),
              "another program's data"},
             {"another program's at version 2",
              madeByAnother(
                  "CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT); PRAGMA user_version = 2"),
              "another program's data"},
             {"another program's, its changes in the -wal",
              madeByAnother("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT);"
                            "INSERT INTO notes VALUES (1, 'milk')",
                            true),
              "another program's data"},
             {"another program's, with a change cut off", cutOffByAnother, "a change that was cut off"},
             {"our tables with other columns",
              madeByAnEarlierServer(2, "ALTER TABLE scores RENAME COLUMN waves TO rounds"),
              "another program's data"},
             {"version 1 with the tables of version 2", madeByAnEarlierServer(2, "PRAGMA user_version = 1"),
              "another program's data"},
             {"ours, stamped by another program", madeByTheServer("PRAGMA application_id = 1234"),
              "another program's data"},
             {"a later version's", madeByTheServer("PRAGMA user_version = 3"), "another version"},
             {"a later version's, its changes in the -wal",
              madeByTheServer("PRAGMA user_version = 3; INSERT INTO news (info) VALUES ('hi')", true),
              "another version"},
             {"read-only", madeByTheServer(""), "read-only", forAll(readable, all)},
             {"in a folder that may not be written", madeByTheServer(""), "may not be written",
              forAll(writable, enterable)},
             {"beside a -shm that may not be written",
              madeByTheServer("INSERT INTO news (info) VALUES ('hi')", true),
              "the -shm beside it may not be written",
              [&](const fs::path&folder, const fs::path&file) {
                  // The -wal kept from the edit is what makes the -shm matter: reading it goes
                  // through the index in the -shm, so this one file without write rights is enough
                  // for the refusal.
                  forAll(writable, all)(folder, file);
                  fs::permissions(file.string() + "-wal", writable);
                  fs::permissions(file.string() + "-shm", readable);
              }},
         }) {
        SCOPED_TRACE(kind.name);
        const TempFolder folder;
        const fs::path database = folder / "server.db";
        kind.make(database);
        std::vector<std::string> command{ORLENA_SERVER_PROGRAM, "--port", "0", "--db", database};
        if (kind.restrict) {
            kind.restrict(folder.path(), database);
            // Root may write any file, so there the server runs as nobody.
            if (geteuid() == 0)
                command.insert(command.begin(),
                               {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        }
        // The file, and what lies beside it: nothing, a -wal, or a journal.
        const auto filesNow = [&] {
            std::map<std::string, std::string> bytes;
            // The -shm is not compared, as it holds no rows but an index that SQLite can rebuild
            // from the -wal.
            for (const char* ending : {"", "-wal", "-journal"}) {
                const fs::path file = database.string() + ending;
                if (fs::exists(file)) bytes[ending] = files::bytesOf(file);
            }
            return bytes;
        };
        const auto before = filesNow();

        // Should the server come up, it is stopped at once, so that the file can still be looked at.
        [&] {
            ChildProcess program(command);
            // A failed ASSERT returns from this lambda and not from the test, so the child is
            // ended, the rights are given back and the files are still compared.
            ASSERT_THAT(program.readLine(),
                        AllOf(HasSubstr("cannot open the database"), HasSubstr(kind.complaint)));
            EXPECT_EQ(program.readLine(), "");
            EXPECT_EQ(program.wait(), 1);
        }();
        fs::permissions(folder.path(), all);
        // Comparing the maps also catches a -wal or journal that appeared or vanished. EXPECT_TRUE
        // keeps a failure from printing megabytes of raw bytes.
        EXPECT_TRUE(filesNow() == before) << "the files are as they were";
    }
}

TEST(Program, CreatesItsTablesInANewOrEmptyFile) {
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty file" : "new file");
        const TempFolder folder;
        const std::filesystem::path database = folder / "server.db";
        // Opening and closing the stream leaves a file of 0 bytes, which SQLite treats as a new
        // database.
        if (empty) std::ofstream{database};
        {
            const orlena::server::Server server(database);
            EXPECT_EQ(Player(server.url(), "ann").finishRun(30).status, 200);
        }
        SQLite::Database opened(database.string(), SQLite::OPEN_READONLY);
        EXPECT_EQ(opened.execAndGet("PRAGMA user_version").getInt(), 2);
        EXPECT_EQ(opened.execAndGet("PRAGMA application_id").getInt(), orlena::server::applicationId);
        for (const auto& table : orlena::server::tablesOfVersion[orlena::server::schemaVersion - 1])
            EXPECT_EQ(files::columnsOf(opened, table.name), table.columns);
        EXPECT_EQ(opened.execAndGet("SELECT score FROM scores").getInt(), 30);
        EXPECT_EQ(journalModeOf(database), "wal");
    }
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
    const TempFolder folder;
    const orlena::server::Server other(folder / "other.db");
    // The port is what follows the last colon; stoi stops at the first character that is no digit.
    // The server holding it lives to the end of the test, so the port stays taken.
    const std::string takenPort = std::to_string(std::stoi(other.url().substr(other.url().rfind(':') + 1)));
    std::ofstream(folder / "damaged.db") << "This is no database.";

    // The rows fail at different steps: binding the port, reading a file that is no database, a
    // folder that does not exist, a path that is a folder, and a port above 65535.
    for (const auto& [port, database, complaint] : std::vector<std::array<std::string, 3>>{
             {takenPort, "new.db", "cannot listen"},
             {"0", "damaged.db", "cannot open the database"},
             {"0", "missing/new.db", "is missing"},
             {"0", ".", "it is a folder"},
             {"70000", "new.db", "--port"},
         }) {
        ChildProcess program({ORLENA_SERVER_PROGRAM, "--port", port, "--db", folder / database});
        ASSERT_THAT(program.readLine(), HasSubstr(complaint));
        EXPECT_EQ(program.readLine(), "");
        EXPECT_EQ(program.wait(), 1);
    }
}

TEST(Program, OpensTheFilesOfEarlierServersKeepingEveryRow) {
    using namespace orlena::server;
    // What an earlier server holds for two players, one of them leading an alliance.
    const char* rows = R"sql(
        INSERT INTO players (id, credential, code, name) VALUES (1, 'c1', 'k1', 'ann'), (2, 'c2', 'k2', 'bob');
        INSERT INTO scores (player, board, score, waves) VALUES (1, 500, 300, 3), (2, 500, 700, 7);
        INSERT INTO alliances (id, name, comment, password) VALUES (1, '森', 'hi', '');
        INSERT INTO members (player, alliance) VALUES (1, 1);
        INSERT INTO guesses (player, alliance) VALUES (2, 1);
        INSERT INTO news (info) VALUES ('ようこそ');)sql";
    for (int version = 1; version <= schemaVersion; ++version) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(fmt::format("version {}, {}", version, killed ? "killed" : "stopped"));
            const TempFolder folder;
            const std::filesystem::path database = folder / "server.db";
            // Each table's rows in the columns of that version, as text.
            std::map<std::string, std::string> before;
            // Reads the columns that this version had and no later ones, so text taken before and
            // after the upgrade can be compared. Sorting by the whole list of columns makes the
            // order of rows the same both times.
            const auto contentOf = [&](SQLite::Database& connection) {
                std::map<std::string, std::string> content;
                for (const TableShape& table : tablesOfVersion[version - 1]) {
                    std::string columns(table.columns);
                    std::ranges::replace(columns, ' ', ',');
                    SQLite::Statement query(
                        connection, fmt::format("SELECT {0} FROM {1} ORDER BY {0}", columns, table.name));
                    while (query.executeStep()) {
                        for (int column = 0; column < query.getColumnCount(); ++column)
                            content[std::string(table.name)] += query.getColumn(column).getString() + "|";
                    }
                }
                return content;
            };
            {
                SQLite::Database made = files::open(database);
                files::writeAsAnEarlierServer(made, version);
                // Has to be set before the connection closes at the end of this scope; then the
                // rows stay in the -wal for the server to recover, while in the other round the
                // close brings them into the file.
                if (killed) files::leaveInTheWal(made);
                made.exec(rows);
                before = contentOf(made);
            }
            // Proves that the two rounds differ as meant before the server touches the file.
            ASSERT_EQ(std::filesystem::exists(folder / "server.db-wal"), killed);

            {
                const Server server(database);
                const std::string ranking =
                    Player(server.url(), "carl").ask("getRanking", {{"serial", "500"}}).body;
                EXPECT_THAT(ranking, AllOf(HasSubstr(R"("name":"bob","player":2,"score":700)"),
                                           HasSubstr(R"("name":"ann","player":1,"score":300)")));
            }
            SQLite::Database opened(database.string(), SQLite::OPEN_READONLY);
            EXPECT_EQ(opened.execAndGet("PRAGMA user_version").getInt(), schemaVersion);
            EXPECT_EQ(opened.execAndGet("PRAGMA application_id").getInt(), applicationId);
            for (const TableShape& table : tablesOfVersion[schemaVersion - 1])
                EXPECT_EQ(files::columnsOf(opened, table.name), table.columns);
            std::map<std::string, std::string> after = contentOf(opened);
            // Less the player who asked.
            EXPECT_THAT(after["players"], testing::StartsWith(before["players"]));
            // Carl, registered to ask for the ranking, is a further row at the end. Once the old
            // part has been checked as a prefix, it replaces the new text so that the maps can be
            // compared as a whole.
            after["players"] = before["players"];
            EXPECT_EQ(after, before);
        }
    }
}

TEST(Program, StopsAcknowledgingWritesAndExitsWhenItsFileIsRemovedOrReplaced) {
    namespace fs = std::filesystem;
    struct Mistake {
        const char* name;
        std::function<void(const fs::path& folder)> make;
        /// Else it is told to stop before anything more is asked.
        bool askedAfter = true;
    };
    const auto remove = [](const fs::path& folder) { fs::remove(folder / "server.db"); };
    const auto move = [](const fs::path& folder) { fs::rename(folder / "server.db", folder / "moved.db"); };
    const auto replace = [](const fs::path& folder) {
        // The backup is a complete database of its own, and the rename puts it at the path in one
        // step; the server still has the old file open, now without a name.
        SQLite::Database(folder / "server.db", SQLite::OPEN_READONLY)
            .backup((folder / "backup.db").c_str(), SQLite::Database::Save);
        fs::rename(folder / "backup.db", folder / "server.db");
    };
    for (const Mistake& mistake : std::vector<Mistake>{
             {"removed", remove},
             {"moved", move},
             {"replaced by a move", replace},
             {"removed, then stopped", remove, false},
             {"moved, then stopped", move, false},
         }) {
        SCOPED_TRACE(mistake.name);
        const TempFolder folder;
        const std::vector<std::string> command{ORLENA_SERVER_PROGRAM, "--port", "0", "--db",
                                               folder / "server.db"};
        {
            ChildProcess program(command);
            const Player ann(urlOf(program), "ann");
            ASSERT_EQ(ann.finishRun(10).status, 200);
            mistake.make(folder.path());
            // Both ways have to end alike: a refused write makes the server notice the loss, and
            // so does the order to stop, which here gives exit status 1 and not 0.
            if (mistake.askedAfter) {
                EXPECT_EQ(ann.finishRun(20).status, 503);
            } else {
                program.signal(SIGTERM);
            }
            EXPECT_THAT(program.readLine(), AllOf(HasSubstr(folder / "server.db"),
                                                  HasSubstr("was removed or replaced while the server ran")));
            EXPECT_EQ(program.readLine(), "");
            EXPECT_EQ(program.wait(), 1);
            EXPECT_NE(ann.finishRun(30).status, 200);
        }
        if (fs::exists(folder / "moved.db")) {
            // It was written to the end, and holds all that was acknowledged.
            SQLite::Database moved(folder / "moved.db", SQLite::OPEN_READONLY);
            EXPECT_EQ(moved.execAndGet("SELECT group_concat(score) FROM scores").getString(), "10");
        }

        // Started again, it takes what the path holds now, whole.
        ChildProcess again(command);
        const Player bob(urlOf(again), "bob");
        const Answer ranking = bob.ask("getRanking", {{"serial", "500"}});
        EXPECT_EQ(ranking.status, 200);
        // Depending on the mistake the path holds nothing or a backup with the 10; the refused 20
        // belongs in neither.
        EXPECT_THAT(ranking.body, testing::Not(HasSubstr("\"score\":20")));
        SQLite::Database now(folder / "server.db", SQLite::OPEN_READONLY, 5000);
        EXPECT_EQ(now.execAndGet("PRAGMA integrity_check").getString(), "ok");
    }
}

TEST(Program, LeavesNothingOfItsLostFileAtThePathEvenUnderLoad) {
    namespace fs = std::filesystem;
    const auto scoresIn = [](const fs::path& file) {
        SQLite::Database opened(file, SQLite::OPEN_READONLY, 5000);
        EXPECT_EQ(opened.execAndGet("PRAGMA integrity_check").getString(), "ok");
        // Number of rows and sum of scores in one text: with no score stored it starts with "0 ",
        // which the wait below looks for.
        return opened.execAndGet("SELECT count(*) || ' ' || total(score) FROM scores").getString();
    };
    for (int trial = 0; trial < 4; ++trial) {
        SCOPED_TRACE(fmt::format("trial {}", trial));
        const TempFolder folder;
        const fs::path database = folder / "server.db";
        const std::vector<std::string> command{ORLENA_SERVER_PROGRAM, "--port", "0", "--db", database};
        std::string copied;
        {
            ChildProcess program(command);
            const std::string url = urlOf(program);
            std::vector<Player> players;
            for (int number = 0; number < 8; ++number) players.emplace_back(url, fmt::format("p{}", number));
            std::vector<std::future<void>> writers;
            // The players are complete before the first thread starts, as the threads keep
            // references into the vector that a later emplace_back could make invalid.
            for (const Player& player : players) {
                writers.push_back(std::async(std::launch::async, [&player] {
                    for (int score = 1; player.finishRun(score).status == 200; ++score) {
                    }
                }));
            }
            // A copy taken under way is put in the file's place while the others go on writing.
            for (int tries = 0; scoresIn(database).starts_with("0 ") && tries < 1000; ++tries)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            SQLite::Database(database, SQLite::OPEN_READONLY, 5000)
                .backup((folder / "copy.db").c_str(), SQLite::Database::Save);
            // Has to be read before the rename: afterwards the writers' server could touch the
            // path, which is what is being checked.
            copied = scoresIn(folder / "copy.db");
            fs::rename(folder / "copy.db", database);
            // Each writer ends at its first reply other than 200, which the loss of the file
            // brings about.
            for (auto& writer : writers) writer.get();
            EXPECT_EQ(program.wait(), 1);
        }
        // SQLite finds a -wal by its name, so pages of the lost file left there could be taken for
        // the copy's at the next start.
        EXPECT_TRUE(!fs::exists(folder / "server.db-wal") || fs::file_size(folder / "server.db-wal") == 0);

        // Started again, it serves the copy as it was.
        ChildProcess again(command);
        EXPECT_THAT(again.readLine(), HasSubstr("listening"));
        EXPECT_EQ(scoresIn(database), copied);
    }
}

TEST(Program, LeavesAServerStartedOnThePathAloneWhileAnotherStillHasTheLostFile) {
    namespace fs = std::filesystem;
    const TempFolder folder;
    const std::vector<std::string> command{ORLENA_SERVER_PROGRAM, "--port", "0", "--db",
                                           folder / "server.db"};
    ChildProcess first(command);
    ChildProcess second(command);
    Player ann(urlOf(first), "ann");
    const Player bob(urlOf(second), "bob");
    // Both servers still have the moved file open, but each learns of the loss when it next has to
    // write, so one request to the first leaves the second running.
    fs::rename(folder / "server.db", folder / "moved.db");
    EXPECT_EQ(ann.finishRun(10).status, 503);
    EXPECT_EQ(first.wait(), 1);

    // Started again on the path while the second still serves the lost file.
    ChildProcess again(command);
    ann = Player(urlOf(again), "ann");
    ASSERT_EQ(ann.finishRun(20).status, 200);
    // The second server's exit must not clean up the files now at the path: they belong to the new
    // server, whose next write has to succeed.
    EXPECT_EQ(bob.finishRun(30).status, 503);
    EXPECT_EQ(second.wait(), 1);
    EXPECT_EQ(ann.finishRun(40).status, 200);
    EXPECT_EQ(ann.ask("getRanking", {{"serial", "500"}}).body,
              R"([{"name":"ann","player":1,"score":40,"waves":1}])");
}

TEST(Program, SaysWhereTheLastChangesAreWhenAReaderKeepsThemFromAMovedFile) {
    namespace fs = std::filesystem;
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced by a move" : "moved");
        const TempFolder folder;
        const fs::path database = folder / "server.db";
        const std::vector<std::string> command{ORLENA_SERVER_PROGRAM, "--port", "0", "--db", database};
        ChildProcess program(command);
        const Player ann(urlOf(program), "ann");
        SQLite::Database reader(database, SQLite::OPEN_READONLY);
        // BEGIN alone takes no lock in SQLite; the SELECT starts the read and fixes its snapshot.
        // The 10 written afterwards lies in the -wal beyond that snapshot, where a checkpoint
        // cannot carry it into the file while the reader stays.
        reader.exec("BEGIN");
        reader.execAndGet("SELECT count(*) FROM scores");
        ASSERT_EQ(ann.finishRun(10).status, 200);
        if (replaced) {
            // Laid out anew, so that nothing of the lost file's -wal would fit it.
            SQLite::Database(database, SQLite::OPEN_READONLY)
                .exec(fmt::format("VACUUM INTO '{}'", (folder / "copy.db").string()));
            files::open(folder / "copy.db").exec("INSERT INTO news (info) VALUES ('the copy')");
            fs::rename(folder / "copy.db", database);
        } else {
            fs::rename(database, folder / "moved.db");
            // What an earlier loss kept stays as it is.
            std::ofstream(folder / "server.db-wal-kept-1") << "an earlier loss";
        }
        // The number goes one above those taken: where an earlier loss has left 1, this one has to
        // use 2 and leave the other alone.
        const fs::path kept = folder / (replaced ? "server.db-wal-kept-1" : "server.db-wal-kept-2");
        EXPECT_EQ(ann.finishRun(20).status, 503);
        EXPECT_THAT(program.readLine(), HasSubstr("was removed or replaced while the server ran"));
        // A second line names the kept file, as without it the operator could not know where the
        // acknowledged 10 has gone.
        EXPECT_THAT(program.readLine(), AllOf(HasSubstr("a reader held the file"), HasSubstr(kept)));
        EXPECT_EQ(program.readLine(), "");
        EXPECT_EQ(program.wait(), 1);

        if (replaced) {
            // Started again at once, while the reader still holds the old file, it serves the copy, whole.
            {
                ChildProcess again(command);
                const Answer ranking = Player(urlOf(again), "bob").ask("getRanking", {{"serial", "500"}});
                EXPECT_THAT(ranking.body, HasSubstr(R"("name":"ann","player":1,"score":10)"));
            }
            SQLite::Database copy(database, SQLite::OPEN_READONLY);
            EXPECT_EQ(copy.execAndGet("PRAGMA integrity_check").getString(), "ok");
            EXPECT_EQ(copy.execAndGet("SELECT group_concat(info) FROM news").getString(), "the copy");
        } else {
            reader.exec("COMMIT");
            // Out of the way of what the path names next, and all there, for the operator to put beside the
            // file.
            EXPECT_FALSE(fs::exists(folder / "server.db-wal"));
            EXPECT_EQ(files::bytesOf(folder / "server.db-wal-kept-1"), "an earlier loss");
            // Named after the moved file, the kept -wal becomes its own again, and opening the
            // pair brings back the acknowledged 10 but not the refused 20.
            fs::rename(kept, folder / "moved.db-wal");
            SQLite::Database moved(folder / "moved.db", SQLite::OPEN_READONLY);
            EXPECT_EQ(moved.execAndGet("SELECT group_concat(score) FROM scores").getString(), "10");
            EXPECT_EQ(moved.execAndGet("PRAGMA integrity_check").getString(), "ok");
        }
    }
}

/// A client that sends its request in pieces, as a slow network brings it.
class SlowClient {
public:
    explicit SlowClient(int port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // A refused connection is remembered and not reported as a failure, since one caller uses
        // this to see when the server has stopped listening.
        connected_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    SlowClient(const SlowClient&) = delete;
    SlowClient& operator=(const SlowClient&) = delete;
    ~SlowClient() { close(socket_); }

    bool connected() const { return connected_; }
    void send(std::string_view bytes) const {
        // MSG_NOSIGNAL turns a write to a connection closed by the server into an error that the
        // ASSERT reports; otherwise SIGPIPE would end the test program.
        ASSERT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    /// Up to the end of the connection.
    std::string reply() const {
        std::string reply;
        std::array<char, 4096> buffer{};
        // recv gives 0 when the server closes its side and a negative count on an error; both end
        // the loop, so this returns only once the connection is over.
        for (ssize_t count = 0; (count = recv(socket_, buffer.data(), buffer.size(), 0)) > 0;)
            reply.append(buffer.data(), count);
        return reply;
    }

private:
    int socket_;
    bool connected_ = false;
};

TEST(Program, AnswersInFullTheRequestsUnderWayWhenStopped) {
    const TempFolder folder;
    ChildProcess program({ORLENA_SERVER_PROGRAM, "--port", "0", "--db", folder / "server.db"});
    const std::string url = urlOf(program);
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    const Player ann(url, "ann");

    // Others keep asking until they cannot reach it.
    std::vector<Player> players;
    for (int client = 0; client < 4; ++client) players.emplace_back(url, fmt::format("other{}", client));
    std::vector<std::future<std::vector<int>>> others;
    for (const Player& player : players) {
        others.push_back(std::async(std::launch::async, [&player] {
            std::vector<int> statuses;
            // Adds a status for each score and stops after the first that is not 200, so that one
            // is the last in the list.
            for (int score = 1; statuses.empty() || statuses.back() == 200; ++score)
                statuses.push_back(player.finishRun(score).status);
            return statuses;
        }));
    }
    const std::string body = fmt::format(
        R"({{"playerID":"{}","code":"{}","serial":"500","score":"77","waves":"7"}})", ann.id, ann.code);
    const SlowClient slow(port);
    ASSERT_TRUE(slow.connected());
    slow.send(fmt::format(
        "POST /orlena/php/setRanking.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n",
        body.size()));
    // The headers promise the full length, so after these 20 bytes the server is left waiting for
    // the rest of the body.
    slow.send(body.substr(0, 20));
    // Connections are taken up in the order in which they came, and one that waits to be taken up when the
    // server stops is closed unanswered. A later one answered shows that the slow one's request has begun.
    ASSERT_EQ(ann.ask("getRanking", {{"serial", "500"}}).status, 200);

    program.signal(SIGTERM);
    // Until it has stopped listening, bounded by the client's own time-out.
    for (int tries = 0; SlowClient(port).connected() && tries < 400; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    slow.send(body.substr(20));
    EXPECT_THAT(slow.reply(), AllOf(testing::StartsWith("HTTP/1.1 200"), testing::EndsWith("{}")));
    // A request is answered with 200 or does not get through, which Player reports as 0; an error
    // status from a server that is shutting down would fail here.
    for (auto& statuses : others) EXPECT_THAT(statuses.get(), testing::Each(testing::AnyOf(200, 0)));
    EXPECT_EQ(program.wait(), 0);
}

TEST(Program, CutsItsWalBackOnceALongReaderLetsGo) {
    const TempFolder folder;
    const orlena::server::Server server(folder / "server.db");
    const Player ann(server.url(), "ann");
    const auto walSize = [&] {
        return static_cast<std::int64_t>(std::filesystem::file_size(folder / "server.db-wal"));
    };

    SQLite::Database reader(folder / "server.db", SQLite::OPEN_READONLY);
    reader.exec("BEGIN");
    // As long as this read is open, SQLite cannot start the -wal over from the beginning, so the
    // writes below keep lengthening it.
    reader.execAndGet("SELECT count(*) FROM scores");
    int score = 0;
    // Twice the limit puts the size well past what the limit allows, so the later shrinking cannot
    // be missed. The count bounds the loop if the file does not grow.
    while (walSize() <= 2 * orlena::server::walSizeLimit && score < 10'000)
        ASSERT_EQ(ann.finishRun(++score).status, 200);
    ASSERT_GT(walSize(), 2 * orlena::server::walSizeLimit);

    reader.exec("COMMIT");
    // The cut comes with a later write, not with the reader's COMMIT, so writing goes on until the
    // size is down or 10,000 more scores have been sent.
    for (const int last = score + 10'000; walSize() > orlena::server::walSizeLimit && score < last;)
        ann.finishRun(++score);
    EXPECT_LE(walSize(), orlena::server::walSizeLimit);
}

}  // namespace
