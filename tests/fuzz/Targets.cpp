/*
 * Feeds arbitrary bytes to the readers for replies, property lists, boards and moves, and aborts
 * when a promise about their results is broken. Each target takes the bytes as a string view and
 * may ignore input its reader refuses. A table maps names to targets; the fuzzer picks one from it
 * through the environment, and the seed test runs them all.
 */
#include "tests/fuzz/Targets.h"

#include <cmath>

#include "data/BonusLog.h"
#include "data/ChapterProgress.h"
#include "data/ExtraRecords.h"
#include "data/StoryScript.h"
#include "data/SuspendedRun.h"
#include "framework/Reply.h"
#include "platform/storage/PropertyList.h"
#include "rules/ExtraBoard.h"
#include "tests/support/TempFolder.h"

namespace orlena {
namespace {

using namespace platform;

// Aborts in every build, unlike `assert`, so that a broken promise counts as a crash.
void require(bool promise) {
    if (!promise) std::abort();
}

void readMembers(const Value& object) {
    for (const auto& [name, member] : object.asDictionary()) {
        // A member that fits an int must read the same as an int64, and none may be both a text
        // and a number.
        require(!intIn(object, name) || intIn(object, name) == int64In(object, name));
        require(!(textIn(object, name) && int64In(object, name)));
    }
}

void reply(std::string_view bytes) {
    const Reply gate({.succeeded = true, .status = 200, .body = std::string(bytes)});
    if (gate.object() != nullptr) readMembers(*gate.object());
    if (gate.objects() != nullptr) std::ranges::for_each(*gate.objects(), readMembers);
}

/// As every kind of save file, which the game then adds to and must be able to read again.
void propertyList(std::string_view bytes) {
    const auto value = parsePropertyList(bytes);
    if (!value) return;
    require(parsePropertyList(formatPropertyList(*value)).has_value());
    // Saves are arrays, so other values end with the round trip above.
    if (!value->isArray()) return;

    // Built once and shared by all inputs. The four files are written afresh for each input, so
    // nothing the previous one added is left in them.
    static const TempFolder folder;
    static Files files(folder.path(), folder.path());
    for (const char* name : {"1.plist", "300.plist", "r300.plist", "log.plist"})
        files.writeArray(name, value->asArray());

    ChapterProgress(files, "", 1).recordClear({.world = 1, .stage = 1}, Board{});
    ChapterProgress(files, "", 1).recordSkip({.world = 1, .stage = 2});
    require(ChapterProgress(files, "", 1).find(1).has_value());

    // A run that cannot be read becomes a default one, and the steps below must cope with either.
    const ExtraRun run = SuspendedRun(files, "", {}).load().value_or(ExtraRun{});
    const ExtraLimits limits{3, {60, 2, 20}, {20, 1, 10}};
    require(limits.timeLimit(run.onTo(1).waves) >= 20);
    ExtraRecords records(files, "", {});
    records.add(run, 1, 0);
    // The `|` merely joins the three results, so that each reader runs in one expression.
    require(records.localRank(records.bestScore() | records.totalWaves() | records.bestRank()) >= 1);
    // The input may already hold a claim, so the first result is left open; the second claim at
    // the same time must be refused.
    claimDailyBonus(files, "", 0);
    require(!claimDailyBonus(files, "", 0));
    StoryScript(value->asArray()).line(1);
}

/// The four strings of a board, a line each.
void board(std::string_view bytes) {
    std::vector<std::string> lines = StoryScript::parser(bytes, "\n");
    // Fills up missing lines with empty strings and drops any beyond the fourth, so the four
    // accesses below are always in range.
    lines.resize(4);
    const BoardStrings strings{lines[0], lines[1], lines[2], lines[3]};

    Board decoded = decodeBoard(strings);
    decoded.placeModelAnswer();
    decoded.fitTargets();
    require(decoded.isSolved() && decoded.extent().columns >= 3);
    const BoardStrings written = encodeBoard(decoded);
    // Arbitrary input need not survive unchanged, but the target the game wrote itself must come
    // back the same.
    require(encodeBoard(decodeBoard(written)).target == written.target);

    std::size_t draws = bytes.size();
    const auto random = [&](int lowest, int highest) {
        // Counts up from the input's length instead of drawing at random, so a find can be
        // repeated. For 7 bytes and the range 1 to 3, the first draw is 1 + 7 % 3 = 2 and the next
        // 1 + 8 % 3 = 3.
        return lowest + static_cast<int>(draws++ % (highest - lowest + 1));
    };
    // Tries five sizes from the smallest upwards; the answer is not checked, only that the board
    // can be made and examined.
    makeExtraBoard(strings, ExtraKind::smallestSize + static_cast<int>(bytes.size() % 5), random).isSolved();
}

void move(std::string_view bytes) {
    for (const MoveItem& item : StoryScript::moveparser(bytes)) {
        // An infinity or NaN must not get from the script into a position or scale.
        require(std::isfinite(item.pose.position.x) && std::isfinite(item.pose.position.y) &&
                std::isfinite(item.pose.scale));
    }
}

}  // namespace

const std::map<std::string_view, void (*)(std::string_view)>& fuzzTargets() {
    // The names also serve as the folder names of the seeds, so a new target needs a folder of the
    // same name.
    static const std::map<std::string_view, void (*)(std::string_view)> targets{
        {"reply", reply}, {"plist", propertyList}, {"board", board}, {"move", move}};
    return targets;
}

}  // namespace orlena

/// libFuzzer's entry; ORLENA_FUZZ names the target.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // Read once, at the first input, and kept for the whole run; `at` throws for a name that is
    // not in the table.
    static const auto target = orlena::fuzzTargets().at(std::getenv("ORLENA_FUZZ"));
    target({data, size});
    return 0;
}
