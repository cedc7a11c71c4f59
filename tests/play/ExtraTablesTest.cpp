// Every table that the extra mode reads, damaged every way, at every way into the mode.

#include <fstream>
#include <random>
#include <set>

#include "data/ExtraLimitsTable.h"
#include "data/SuspendedRun.h"
#include "hub/ExtraStageTips.h"
#include "platform/base/Log.h"
#include "platform/storage/PropertyList.h"
#include "tests/hub/HubTest.h"
#include "tests/support/AssetCopy.h"
#include "tests/support/FakeServer.h"

namespace orlena {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

/// What a damage leaves of the mode.
enum class Leaves {
    /// Patterns 1 and 3 of the size cannot be played; the others can.
    twoPatterns,
    /// No pattern of the size can be played.
    noPattern,
    /// The size's plain kind has no limits to play by.
    noLimits,
    /// Only the tips read the table.
    theTips,
    /// The rested run of the size's plain kind is gone or no rest, or its pattern is not in the table.
    theRest,
    /// Only the records that a run can have are left of the size's plain kind.
    theRecords,
};

std::string bytesOf(const std::filesystem::path& name) {
    std::ifstream file(ORLENA_ASSET_DIR / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

Array rowsOf(const std::filesystem::path& name) {
    return platform::parsePropertyList(bytesOf(name)).value().asArray();
}

/// The table with `change` made to every row, which may empty the row to take it out.
std::string changedRows(const std::filesystem::path& name, const std::function<void(Dictionary&)>& change) {
    Array kept;
    for (const Value& row : rowsOf(name)) {
        Dictionary changed = row.asDictionary();
        change(changed);
        if (!changed.empty()) kept.emplace_back(std::move(changed));
    }
    return platform::formatPropertyList(Value(std::move(kept)));
}

/// Patterns 1 and 3, changed by `change`.
std::string patternsOneAndThree(int size, const std::function<void(Dictionary&)>& change) {
    return changedRows(fmt::format("stage/extra/{}.plist", size), [&](Dictionary& row) {
        const int no = row.at("No").asInt();
        if (no == 1 || no == 3) change(row);
    });
}

/// The limits of the size's plain kind, changed by `change`.
std::string plainLimits(int size, const std::function<void(Dictionary&)>& change) {
    return changedRows("stage/extra/extra.plist", [&](Dictionary& row) {
        if (row.at("no").asInt() == size && row.at("difficult").asInt() == 0 &&
            row.at("special").asInt() == 0)
            change(row);
    });
}

std::string randomBytes(std::size_t count) {
    std::mt19937 engine(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(engine());
    return bytes;
}

struct Damage {
    std::string what;
    /// An asset, or a save when it begins with "save/".
    std::filesystem::path table;
    /// Its bytes; none takes the table away.
    std::optional<std::string> bytes;
    Leaves leaves;
    int size = 3;

    bool isSave() const { return *table.begin() == "save"; }
};

std::string plist(Array rows) {
    return platform::formatPropertyList(Value(std::move(rows)));
}

/// Missing, cut short and random bytes, for the whole table.
std::vector<Damage> wholeTable(const std::filesystem::path& table, Leaves leaves, int size) {
    const std::string bytes = bytesOf(table);
    return {{"missing", table, std::nullopt, leaves, size},
            {"cut short", table, bytes.substr(0, bytes.size() / 2), leaves, size},
            {"random bytes", table, randomBytes(bytes.size()), leaves, size}};
}

std::vector<Damage> everyDamage() {
    std::vector<Damage> damages;
    const auto add = [&](std::vector<Damage> more) {
        damages.insert(damages.end(), more.begin(), more.end());
    };
    for (int size = ExtraKind::smallestSize; size <= ExtraKind::largestSize; ++size) {
        const auto table = fmt::format("stage/extra/{}.plist", size);
        add(wholeTable(table, Leaves::noPattern, size));
        add({{"two rows missing", table, patternsOneAndThree(size, [](Dictionary& row) { row.clear(); }),
              Leaves::twoPatterns, size},
             {"places off the square", table,
              patternsOneAndThree(size,
                                  [](Dictionary& row) {
                                      row["target"] = "0099";
                                      row["answer"] = "9900";
                                  }),
              Leaves::twoPatterns, size}});
    }
    add({{"no seal", "stage/extra/3.plist",
          patternsOneAndThree(3, [](Dictionary& row) { row["target"] = ""; }), Leaves::twoPatterns},
         {"a seal with nothing beside it", "stage/extra/3.plist",
          patternsOneAndThree(3, [](Dictionary& row) { row["target"] = "22", row["answer"] = "00"; }),
          Leaves::twoPatterns},
         {"garbage chunks", "stage/extra/3.plist",
          patternsOneAndThree(3,
                              [](Dictionary& row) {
                                  row["target"] = "??";
                                  row["answer"] = 17;
                              }),
          Leaves::twoPatterns},
         // The seals still ask for their numbers, but some laying puts a number of the answer on a cell that
         // takes none.
         {"a garbage cell string", "stage/extra/3.plist",
          patternsOneAndThree(3, [](Dictionary& row) { row["stage"] = "\x01\xff"; }), Leaves::twoPatterns},
         {"cells that take no number", "stage/extra/3.plist",
          patternsOneAndThree(3, [](Dictionary& row) { row["stage"] = std::string(49, '0'); }),
          Leaves::twoPatterns},
         {"a number of the answer on a seal", "stage/extra/3.plist",
          patternsOneAndThree(3,
                              [](Dictionary& row) {
                                  row["answer"] =
                                      row["answer"].asString() + row["target"].asString().substr(0, 2);
                              }),
          Leaves::twoPatterns},
         // The middle stays where it is, however the pattern is laid.
         {"a seal on a hole", "stage/extra/3.plist",
          patternsOneAndThree(3,
                              [](Dictionary& row) {
                                  std::string cells = row["stage"].asString();
                                  cells.at(gridSize + 1) = '9';
                                  row["stage"] = cells;
                                  row["target"] = row["target"].asString() + "11";
                              }),
          Leaves::twoPatterns}});

    add(wholeTable("stage/extra/extra.plist", Leaves::noLimits, 4));
    add({{"its row missing", "stage/extra/extra.plist", plainLimits(5, [](Dictionary& row) { row.clear(); }),
          Leaves::noLimits, 5},
         {"no time", "stage/extra/extra.plist", plainLimits(6, [](Dictionary& row) { row["time"] = 0; }),
          Leaves::noLimits, 6},
         {"moves that grow", "stage/extra/extra.plist",
          plainLimits(7, [](Dictionary& row) { row["moves_dec"] = -3; }), Leaves::noLimits, 7},
         {"a lowest time out of range", "stage/extra/extra.plist",
          plainLimits(3, [](Dictionary& row) { row["min_time"] = 100000; }), Leaves::noLimits, 3}});

    // The saves of a run, which only the game writes.
    const std::string rest =
        plist({Dictionary{{"stage", "3"}, {"score", "1234"}, {"waves", "5"}, {"life", "2"}}});
    const std::string records = plist({Dictionary{{"score", "1234"}, {"waves", "3"}}});
    add({{"cut short", "save/r300.plist", rest.substr(0, rest.size() / 2), Leaves::theRest},
         {"random bytes", "save/r300.plist", randomBytes(rest.size()), Leaves::theRest},
         {"its row missing", "save/r300.plist", plist({}), Leaves::theRest},
         {"figures out of range", "save/r300.plist",
          plist({Dictionary{{"stage", "4"}, {"score", "-5"}, {"waves", "0"}, {"life", "-1"}}}),
          Leaves::theRest},
         {"a pattern past the table", "save/r300.plist",
          plist({Dictionary{{"stage", "99"}, {"score", "1234"}, {"waves", "5"}, {"life", "2"}}}),
          Leaves::theRest},
         {"cut short", "save/300.plist", records.substr(0, records.size() / 2), Leaves::theRecords},
         {"random bytes", "save/300.plist", randomBytes(records.size()), Leaves::theRecords},
         {"figures out of range", "save/300.plist",
          plist({Dictionary{{"score", "-50"}, {"waves", "3"}}, Dictionary{{"score", "900"}, {"waves", "-3"}},
                 Dictionary{{"score", "1234"}, {"waves", "2"}, {"ranking", "-1"}}}),
          Leaves::theRecords}});

    for (const char* table : {"res/extra/tips/tp2.plist", "res/extra/world/score.plist"}) {
        add(wholeTable(table, Leaves::theTips, 3));
        add({{"a field out of range", table,
              changedRows(table,
                          [](Dictionary& row) {
                              row["no"] = -4;
                              row["score"] = "x";
                          }),
              Leaves::theTips}});
    }
    return damages;
}

/// A copy of the assets with one table damaged, and a server that ranks every score and takes every run.
class ExtraTables : public HubTest {
protected:
    static constexpr const char* extraEntry = "res/library/4-3.png";

    /// With a fresh data folder, and a fresh copy of the assets in which the table is damaged.
    void begin(const Damage& damage) {
        quit();
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
            std::filesystem::remove_all(entry);
        assets.emplace();
        if (damage.isSave()) {
            writeFile(damage.table, damage.bytes.value());
        } else {
            damage.bytes ? assets->replace(damage.table, *damage.bytes) : assets->remove(damage.table);
        }
        server.take("getRankNumber");
        server.take("setRanking");
    }

    /// Starts the game on the board page of the damaged size.
    void open(const Damage& damage, Launch launch = {}) {
        // Starting again checks that nothing was reported missing, and here something is, by design.
        keepReported();
        server.answer("getRankNumber", R"({"rank":4,"next":100})");
        server.answer("setRanking", "{}");
        launch.assets = assets->path();
        launch.server = server.url();
        launch.settings.insert({{"ex600", true}, {"ex700", true}});
        enterHub(19, launch);
        goTo(Room::library);
        press(extraEntry);
        press(fmt::format("res/extra/s{}.png", damage.size));
    }

    /// Back to the board page from the hub that a scene went back to.
    void reopen(int size) {
        waitForScene("Home");
        wait(0.5);
        goTo(Room::library);
        press(extraEntry);
        press(fmt::format("res/extra/s{}.png", size));
    }

    void startOn(std::string_view picture) {
        tapPicture(picture);
        waitForBoard();
    }
    void resume() {
        press("res/extra/start/2.png");
        tapText("はい");
    }
    void answerYes(std::string_view picture) {
        tapPicture(picture);
        waitForOverlay("Modal");
        wait(0.3);
        tapText("はい");
        wait(0.4);
    }
    void clearWave() {
        solveBoard();
        wait(1.5);
    }

    /// The rules card and the local ranking of the size's plain kind.
    void readRulesAndRanking(bool limitsShown) {
        press("res/extra/tips.png");
        shot("extra-tables-rules");
        EXPECT_EQ(hasText(ExtraStageTips::noChallenge), !limitsShown);
        EXPECT_FALSE(hasText("0s")) << "no limits of 0";
        pressText("OK");
        press("res/extra/rank2.png");
        EXPECT_THAT(overlays(), Contains("Ranking"));
        EXPECT_TRUE(hasText("1234"));
    }

    static ExtraRun run() { return shared().extraRun(); }
    Array records(int size) const { return savedFile(fmt::format("save/{}00.plist", size)).asArray(); }
    std::optional<ExtraRun> rested(int size) const {
        return SuspendedRun(files(), shared().saveDir, {size}).load();
    }

    static Value record(const char* score, const char* waves) {
        return Dictionary{{"score", score}, {"waves", waves}, {"day", "2026.01.30"}, {"ranking", "9"}};
    }
    static Value rest(int stage, const char* score, int waves, int life) {
        return Dictionary{{"stage", std::to_string(stage)},
                          {"score", score},
                          {"waves", std::to_string(waves)},
                          {"life", std::to_string(life)}};
    }

    void keepReported() {
        for (std::string& missing : platform::missingAssets()) reported.insert(std::move(missing));
        platform::forgetMissing();
    }
    /// What was reported missing since the last call.
    std::set<std::string> takeReported() {
        keepReported();
        return std::exchange(reported, {});
    }

    std::optional<AssetCopy> assets;
    FakeServer server;
    std::set<std::string> reported;
};

TEST_F(ExtraTables, EachDamageIsPassedOverOrStopsTheWaveBeforeItCounts) {
    for (const Damage& damage : everyDamage()) {
        SCOPED_TRACE(fmt::format("{}: {}", damage.table.string(), damage.what));
        begin(damage);
        const int size = damage.size;
        const auto saved = [size](const char* prefix) {
            return fmt::format("save/{}{}00.plist", prefix, size);
        };

        switch (damage.leaves) {
            case Leaves::twoPatterns: {
                // A run begins on pattern 2, goes on from pattern 2 to 4, and rests before pattern 4.
                open(damage, {.files = {{saved(""), {record("1234", "3")}}}});
                startOn("res/extra/start/1.png");
                EXPECT_EQ(run(), (ExtraRun{2, 1, 0, 3}));
                clearWave();
                const std::int64_t score = run().score;
                EXPECT_GT(score, 0);
                answerYes("res/extra/rest.png");
                EXPECT_EQ(rested(size), (ExtraRun{4, 2, score, 3}));

                // Taken up, it plays pattern 4, and finished, it is recorded.
                reopen(size);
                resume();
                waitForBoard();
                EXPECT_EQ(run(), (ExtraRun{4, 2, score, 3}));
                EXPECT_FALSE(files().exists(saved("r")));
                answerYes("res/extra/finish.png");
                wait(2);
                EXPECT_THAT(records(size), SizeIs(2));

                // A retry begins on pattern 2 again, and the next wave plays pattern 4.
                startOn("res/extra/retry.png");
                EXPECT_EQ(run(), (ExtraRun{2, 1, 0, 3}));
                clearWave();
                startOn("res/game/next.png");
                EXPECT_EQ(run().stage, 4);

                // Training goes the same way, by its button and by its result.
                open(damage);
                startOn("res/extra/start/3.png");
                EXPECT_EQ(run().stage, 2);
                startOn("res/game/next.png");
                EXPECT_EQ(run(), (ExtraRun{4, 2, 0, 3}));
                clearWave();
                startOn("res/game/next.png");
                EXPECT_EQ(run().stage, 5);

                open(damage);
                readRulesAndRanking(true);
                // A number that the table lacks is no pattern, and is passed over unasked, unless a run
                // begins on it.
                const std::string first = fmt::format("board extra {} pattern 1", size);
                const std::string third = fmt::format("board extra {} pattern 3", size);
                std::set<std::string> expected{first, third};
                if (damage.what == "two rows missing") expected.erase(third);
                EXPECT_EQ(takeReported(), expected);
                break;
            }
            case Leaves::noPattern: {
                // A rested run that has no pattern left ends as finishing it would: it is recorded with the
                // waves that it played, and posted.
                open(damage, {.settings = {{"coin", 7}, {"candle", 2}, {"can", 1}},
                              .files = {{saved("r"), {rest(7, "1234", 5, 2)}}}});
                resume();
                waitUntil([] { return hasText("RESULT"); });
                wait(1);
                shot("extra-tables-run-over");
                ASSERT_THAT(records(size), SizeIs(1));
                EXPECT_EQ(records(size)[0]["score"].asInt(), 1234);
                EXPECT_EQ(records(size)[0]["waves"].asInt(), 4);
                EXPECT_FALSE(files().exists(saved("r")));
                EXPECT_THAT(server.take("setRanking"), ElementsAre(AllOf(Contains(Pair("score", "1234")),
                                                                         Contains(Pair("waves", "4")))));
                EXPECT_FALSE(hasPicture("res/extra/retry.png")) << "a new run would have nothing to play";
                tapPicture("res/extra/home.png");

                // A new run and training go back at once, and nothing changes.
                for (const char* start : {"res/extra/start/1.png", "res/extra/start/3.png"}) {
                    reopen(size);
                    tapPicture(start);
                    waitUntil([] { return scene() == "Game"; });
                    waitForScene("Home");
                    EXPECT_THAT(records(size), SizeIs(1));
                }
                EXPECT_THAT(server.take("getRankNumber"), SizeIs(1)) << "only the run that ended asks";
                EXPECT_THAT(server.take("setRanking"), IsEmpty());
                EXPECT_THAT(files().listFiles("save"), ElementsAre(fmt::format("{}00.plist", size)));
                for (const auto& [currency, count] : {std::pair{"coin", 7}, {"candle", 2}, {"can", 1}})
                    EXPECT_EQ(setting(currency).asInt(), count) << currency;
                reopen(size);
                readRulesAndRanking(true);
                EXPECT_THAT(takeReported(), Contains(fmt::format("board extra {} pattern 7", size)));
                break;
            }
            case Leaves::noLimits: {
                // Neither a new run nor a rested one starts a wave: no life goes, and nothing is recorded.
                const Array rows{rest(7, "1234", 5, 2)};
                open(damage, {.files = {{saved(""), {record("1234", "3")}}}});
                tapPicture("res/extra/start/1.png");
                waitUntil([] { return scene() == "Game"; });
                reopen(size);
                files().writeArray(saved("r"), rows);
                press(back);
                press(fmt::format("res/extra/s{}.png", size));
                resume();
                reopen(size);
                EXPECT_EQ(savedFile(saved("r")), Value(rows));
                EXPECT_THAT(records(size), SizeIs(1));
                EXPECT_THAT(server.take("getRankNumber"), IsEmpty());
                EXPECT_THAT(server.take("setRanking"), IsEmpty());

                // Training has no limits, and plays.
                files().remove(saved("r"));
                press(back);
                press(fmt::format("res/extra/s{}.png", size));
                startOn("res/extra/start/3.png");
                startOn("res/game/next.png");
                EXPECT_EQ(run(), (ExtraRun{2, 2, 0, 3}));

                open(damage, {.files = {{saved(""), {record("1234", "3")}}}});
                readRulesAndRanking(false);
                EXPECT_THAT(takeReported(), Contains(fmt::format("limits extra {}00", size)));
                break;
            }
            case Leaves::theRest: {
                // A rest that could not have been written leaves room for a new run, and stays where it is
                // unless it cannot be read at all. One whose pattern the table lacks goes on from the first.
                open(damage);
                const bool readable = damage.what == "a pattern past the table";
                EXPECT_EQ(rested(size).has_value(), readable);
                if (readable) {
                    resume();
                } else {
                    tapPicture("res/extra/start/1.png");
                }
                waitForBoard();
                EXPECT_EQ(run(), readable ? (ExtraRun{1, 5, 1234, 2}) : ExtraRun{});
                EXPECT_EQ(files().exists(saved("r")),
                          damage.what == "its row missing" || damage.what == "figures out of range");
                break;
            }
            case Leaves::theRecords: {
                // What cannot be read is no record, and nor is a row with a figure below 0.
                open(damage);
                const bool readable = damage.what == "figures out of range";
                EXPECT_EQ(hasPicture("res/extra/rank2.png"), readable);
                if (readable) {
                    press("res/extra/rank2.png");
                    EXPECT_TRUE(hasText("1234"));
                    EXPECT_FALSE(hasTextContaining("-"));
                    EXPECT_FALSE(hasPicture("res/ranking/2.png")) << "one row";
                }
                break;
            }
            case Leaves::theTips: {
                open(damage);
                press(back);
                press("res/extra/tips.png");
                for (int page = 0; page < 14; ++page) {
                    tap(nothingToPress);
                    wait(0.6);
                }
                shot("extra-tables-tips");
                EXPECT_THAT(overlays(), ElementsAre("Tips"));
                break;
            }
        }
        takeReported();
    }
}

}  // namespace
}  // namespace orlena
