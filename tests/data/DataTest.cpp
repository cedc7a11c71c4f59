/*
 * Checks the stage tables and the saves against real files in a temporary folder. A test writes
 * rows or lets a data class store them, then reads them back, comparing whole rows where the exact
 * keys and the form of the values matter. `chapter2` and `records` build a new object at each
 * call, so that what one call stores reaches the next through the folder.
 */
#include <gmock/gmock.h>

#include "data/BonusLog.h"
#include "data/ChapterList.h"
#include "data/ChapterProgress.h"
#include "data/ExtraLimitsTable.h"
#include "data/ExtraRecords.h"
#include "data/StageTable.h"
#include "data/SuspendedRun.h"
#include "tests/support/TempFolder.h"

namespace orlena {
namespace {

using platform::Array;
using platform::Dictionary;
using platform::Value;
using testing::ElementsAre;
using testing::Field;

/// Local noon of a day in March 2026.
std::time_t march(int day) {
    // Months count from 0 and years from 1900, so 2 and 126 are March 2026; -1 leaves it to
    // `mktime` whether summer time holds.
    std::tm noon{.tm_hour = 12, .tm_mday = day, .tm_mon = 2, .tm_year = 126, .tm_isdst = -1};
    return std::mktime(&noon);
}

/// A board whose model answer has three numbers, with ones on its first `magics` cells.
Board boardWith(int magics) {
    // Each three digits are a row, a column and a number: "601" is a one in row 6, column 0. Row
    // 0, where the ones go, stays clear of the answer.
    Board board = decodeBoard({.answer = "601611621"});
    for (int x = 0; x < magics; ++x) board[{x, 0}].place(1);
    return board;
}

/// One folder serves as both assets and data, so that tables can be written as easily as saves.
class Data : public testing::Test {
protected:
    void write(const std::string& name, const Array& rows) { ASSERT_TRUE(files.writeArray(name, rows)); }
    Array read(const std::string& name) { return files.readArray(name); }
    ChapterProgress chapter2() { return {files, "save/", 2}; }
    ExtraRecords records() { return {files, "save/", {5, 0, 1}}; }

    TempFolder folder;
    platform::Files files{folder.path(), folder.path()};
    const StageSelection stage4{2, 4, 1, 3};
};

TEST_F(Data, TheLastMatchingEntryInPlayIsTheStage) {
    const auto entry = [](int sts, int no, int lv, const char* target) {
        return Dictionary{{"sts", sts}, {"No", no}, {"lv", lv}, {"target", target}};
    };
    write("stage/2.plist", {entry(1, 4, 1, "00001"), entry(1, 4, 1, "00002"), entry(0, 4, 1, "00003"),
                            entry(1, 4, 2, "00004"), "stray"});
    const auto table = StageTable::ofChapter(files, 2);
    // Three of the five entries count: the one with `sts` 0 and the stray text do not. `loadStage`
    // also asks for level 1 and takes the later of two, whose "00002" is a 2 at row 0, column 0;
    // `find` goes by the number alone and so takes the level 2 entry.
    EXPECT_EQ(table.size(), 3);
    EXPECT_EQ(loadStage(files, stage4).remainder({0, 0}), 2);
    EXPECT_EQ(table.find(4).target, "00004");
    EXPECT_EQ(table.find(5), BoardStrings{});
    EXPECT_FALSE(StageTable::chapterExists(files, 3));
}

TEST_F(Data, ChaptersHaveDefaultsAndLimitsAreThoseThatLeaveSomethingToPlayWith) {
    const auto chapter = [](int no, int clear) { return Dictionary{{"no", no}, {"clear", clear}}; };
    write("stage/list.plist", {chapter(1, 6), chapter(2, 15), chapter(3, 9), chapter(3, 20)});
    const ChapterList list(files);
    // The later row for chapter 3 holds, and chapter 4, which has no row, needs 30.
    EXPECT_EQ(list.neededStages(3), 20);
    EXPECT_EQ(list.neededStages(4), 30);
    EXPECT_THAT(list.open({.progress = 6}), ElementsAre(Field(&Chapter::no, 2), Field(&Chapter::no, 1)));

    // Each kind's row is the first, with one value changed, or none changed.
    const Dictionary sound{{"no", 4},     {"special", 1},   {"floor", 2},
                           {"time", 60},  {"time_dec", 5},  {"min_time", 52},
                           {"moves", 20}, {"moves_dec", 3}, {"min_moves", "15"}};
    const auto changed = [&](ExtraKind kind, const char* key, std::optional<Value> value) {
        Dictionary row = sound;
        row["no"] = kind.size, row["difficult"] = kind.difficult, row["special"] = kind.special;
        value ? void(row[key] = *value) : void(row.erase(key));
        return row;
    };
    // Each row but the last has one value that rules its kind out. The last has the greatest time
    // allowed, which still passes; only its kind has size 6, which is what the final loop tests.
    const std::tuple<ExtraKind, const char*, std::optional<Value>> damages[] = {
        {{3, 0, 0}, "time", 0},
        {{3, 0, 1}, "min_moves", std::nullopt},
        {{3, 1, 0}, "moves", "many"},
        {{3, 1, 1}, "time_dec", -1},
        {{5, 0, 0}, "min_time", 1000},
        {{5, 0, 1}, "floor", -2},
        {{6, 0, 0}, "time", ExtraLimits::most}};
    Array rows{sound};
    for (const auto& [kind, key, value] : damages) rows.emplace_back(changed(kind, key, value));
    write("stage/extra/extra.plist", rows);

    // The row has no "difficult", which reads as 0. Every 2 waves take off one step: wave 3 has 60
    // - 5 = 55 and 20 - 3 = 17, while wave 5 would have 50 and 14 and is held at the minimums, 52
    // and 15.
    const auto limits = loadExtraLimits(files, {4, 0, 1});
    ASSERT_TRUE(limits);
    EXPECT_THAT((std::array{limits->timeLimit(3), limits->timeLimit(5), limits->movesLimit(3),
                            limits->movesLimit(5)}),
                ElementsAre(55, 52, 17, 15));
    EXPECT_FALSE(loadExtraLimits(files, {4, 1, 0})) << "a kind that the table lacks";
    for (const auto& [kind, key, value] : damages) {
        EXPECT_EQ(loadExtraLimits(files, kind).has_value(), kind.size == 6) << kind.serial() << " " << key;
    }
}

TEST_F(Data, AStageKeepsItsBestClearThroughWorseOnesAndSkips) {
    const auto stored = [](int clear, int select, const char* answer, int play) {
        return Array{Dictionary{{"no", 4},
                                {"lv", 1},
                                {"map", 3},
                                {"clear", clear},
                                {"select", select},
                                {"answer", answer},
                                {"play", play}}};
    };
    // The model answer has three numbers, so three placed ones give grade 3 and two give 5.
    chapter2().recordClear(stage4, boardWith(3));
    EXPECT_EQ(read("save/2.plist"), stored(3, 3, "001011021", 1));
    chapter2().recordClear(stage4, boardWith(2));
    EXPECT_EQ(read("save/2.plist"), stored(5, 2, "001011", 2));

    chapter2().recordClear(stage4, boardWith(4));
    chapter2().recordSkip(stage4);
    // An empty board has fewer numbers than the best, but must not replace it. Only the count of
    // plays grows, from 2 to 5 by two clears and a skip.
    chapter2().recordClear(stage4, Board{});
    EXPECT_EQ(read("save/2.plist"), stored(5, 2, "001011", 5));
}

TEST_F(Data, ASkippedStageCountsAsFinishedAndMovesToTheEnd) {
    // The 7 and the empty array are no records, and the "9" is a number kept as text; the calls
    // below must still find stage 9.
    write("save/2.plist", {7, Dictionary{{"no", "9"}, {"clear", 3}}, Array{}});
    chapter2().recordSkip(stage4);
    EXPECT_EQ(read("save/2.plist").back(),
              platform::Value(Dictionary{{"no", 4}, {"lv", 1}, {"map", 3}, {"clear", 1}, {"play", 1}}));
    EXPECT_EQ(chapter2().find(4)->bestText(), "");

    // Skipping a stage that is already cleared moves its row to the end, but keeps its grade.
    chapter2().recordSkip({2, 9});
    EXPECT_EQ(read("save/2.plist").back()["no"].asInt(), 9);
    EXPECT_EQ(chapter2().find(9)->grade, ClearGrade::EVEN);

    chapter2().recordClear(stage4, boardWith(4));
    EXPECT_EQ(chapter2().find(4)->bestText(), "4");
    EXPECT_EQ(chapter2().finishedCount(), 2);
}

TEST_F(Data, TheTwentyBestRunsAreKeptNewestFirstAmongEquals) {
    EXPECT_EQ(records().bestRank(), 0);
    records().add({.waves = 9, .score = 500}, 12, march(7));
    EXPECT_EQ(
        read("save/501.plist"),
        (Array{Dictionary{{"score", "500"}, {"waves", "9"}, {"day", "2026.03.07"}, {"ranking", "12"}}}));

    // These make 19 runs, and the next makes 20, placed before the older run of 500. The run of
    // 499 then drops out, so its 40 waves and first rank count for nothing: the total is 18 * 2 +
    // 3 + 9 = 48.
    for (int run = 0; run < 18; ++run) records().add({.waves = 2, .score = 900}, 0, march(8));
    records().add({.waves = 3, .score = 500}, 30, march(9));
    records().add({.waves = 40, .score = 499}, 1, march(9));
    const ExtraRecords kept = records();
    ASSERT_EQ(kept.all().size(), 20);
    EXPECT_EQ(kept.all().back().waves, 9);
    EXPECT_EQ(kept.totalWaves(), 48);
    EXPECT_EQ(kept.bestScore(), 900);
    EXPECT_EQ(kept.bestWaves(), 9);
    EXPECT_EQ(kept.bestRank(), 12) << "runs played offline have no rank";
    EXPECT_EQ(kept.localRank(500), 19);
}

TEST_F(Data, ARestedRunComesBackAsItWas) {
    const SuspendedRun rest(files, "save/", {6});
    // The score does not fit into 32 bits, so this also shows that none of it is cut off on the
    // way.
    const ExtraRun run{4, 6, 5'000'000'000, 2};
    rest.save(run, 17, march(7));
    EXPECT_EQ(read("save/r600.plist"), (Array{Dictionary{{"stage", "4"},
                                                         {"waves", "6"},
                                                         {"score", "5000000000"},
                                                         {"life", "2"},
                                                         {"ranking", "17"},
                                                         {"day", "2026.03.07"}}}));
    EXPECT_EQ(rest.load(), run);

    // A run that could not have rested is none.
    for (const auto& [key, value] : {std::pair{"stage", "0"},
                                     {"waves", "1"},
                                     {"waves", "2000000000"},
                                     {"score", "-9"},
                                     {"life", "0"},
                                     {"life", "4"}}) {
        Dictionary damaged{{"stage", "4"}, {"waves", "6"}, {"score", "50"}, {"life", "2"}};
        damaged[key] = value;
        write("save/r600.plist", {damaged});
        EXPECT_FALSE(rest.load()) << key << " " << value;
    }

    // A file with no usable run still exists, and `remove` must clear it away all the same.
    write("save/r600.plist", {Dictionary{}, Dictionary{}});
    EXPECT_TRUE(rest.exists());
    EXPECT_FALSE(rest.load());
    rest.remove();
    EXPECT_FALSE(rest.exists());
}

TEST_F(Data, TheBonusIsDueOnceADayAndCountsDaysInARow) {
    // The claims share one log, so their order counts. Day 2 comes again after day 4, as when a
    // clock is set back, and gives nothing; the gap at day 3 starts the streak again at 1.
    for (const auto& [day, due] : {std::pair{1, true}, {1, false}, {2, true}, {4, true}, {2, false}}) {
        EXPECT_EQ(claimDailyBonus(files, "log/", march(day)), due) << day;
    }
    const auto entry = [](const char* day, int streak) { return Dictionary{{"day", day}, {"c", streak}}; };
    EXPECT_EQ(read("log/log.plist"),
              (Array{entry("20260301", 1), entry("20260302", 2), entry("20260304", 1)}));
}

TEST_F(Data, AnExportIsAStageEntryWithThePlacedNumbersAsItsAnswer) {
    Board board = decodeBoard({std::string(gridCells, 'b'), "01p001", "00001"});
    // The 4 lies on a cell that adds 1, beside the target, so `fitTargets` sets that to 5.
    board[{1, 0}].place(4);
    board.fitTargets();
    // A board that the editor did not number becomes the first stage.
    for (const auto& [stage, no] : {std::pair{3, 3}, {0, 1}}) {
        // The file holds one row both times: a later export replaces the earlier one.
        ASSERT_TRUE(exportStage(files, board, stage));
        EXPECT_EQ(read("export.plist"), (Array{Dictionary{{"sts", 1},
                                                          {"No", no},
                                                          {"stage", std::string(gridCells, 'b')},
                                                          {"special", "01p001"},
                                                          {"target", "00005"},
                                                          {"answer", "014"},
                                                          {"lv", 4}}}));
    }
}

}  // namespace
}  // namespace orlena
