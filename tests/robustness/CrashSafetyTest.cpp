/*
 * Runs the game as a child process and breaks its writing, by a kill in the middle or by a full
 * disk, then checks the files that it leaves. The kills are timed by watching the data folder for
 * the temporary file with which each write begins. After each kill the property lists must still
 * parse, and the stored plays and coins must not go backwards. The full disk is a small private
 * mount, filled up before the game starts.
 */
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>

#include "platform/storage/PropertyList.h"
#include "tests/shell/Command.h"
#include "tests/support/ChildProcess.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

/// Three presses of the eraser end the editor's test play, which rewrites a chapter file and the settings.
std::string testPlays(int count) {
    std::string touches;
    for (int play = 0; play < count; ++play)
        touches += "wait 2.6\ntap 570 70\ntap 570 70\ntap 570 70\ntap 416 342\n";
    return touches;
}

std::string drive(const fs::path& data, std::string_view options) {
    // A shell reads this line: the quotes keep the path in one piece, while the options stay bare
    // so that they split into several arguments.
    return fmt::format("{} --data '{}' {}", withAssets("orlena-drive"), data.string(), options);
}

Value read(const fs::path& file) {
    // A file that is missing and one that does not parse both come out as null, so null means
    // damage only where the file is known to exist.
    return parsePropertyList(readFile(file).value_or("")).value_or(Value{});
}

int playsRecorded(const fs::path& data) {
    const Array records = read(data / "save/1.plist").asArray();
    return records.empty() ? 0 : records.front()["play"].asInt();
}

/// Returns whether a write was left unfinished.
bool expectWholeFiles(const fs::path& data) {
    bool unfinished = false;
    for (const fs::path& file : fs::recursive_directory_iterator(data)) {
        unfinished = unfinished || isUnfinishedWrite(file);
        // The extension of "settings.plist.unfinished" is ".unfinished", so a half-written file is
        // noted above but not parsed here.
        if (file.extension() == ".plist") {
            EXPECT_FALSE(read(file).isNull()) << file;
        }
    }
    EXPECT_FALSE(exists(data / "damaged"));
    return unfinished;
}

/// Runs the game and kills it as soon as it has opened the file of its `nth` write.
void killAtWrite(const fs::path& data, std::string_view options, const std::string& touches, int nth) {
    // Both folders must exist before they can be watched, and the watch must stand before the game
    // starts, or its first writes would go unseen.
    create_directories(data / "save");
    const Descriptor watch(inotify_init1(IN_CLOEXEC));
    for (const fs::path& folder : {data, data / "save"})
        inotify_add_watch(watch.get(), folder.c_str(), IN_CREATE);
    // With exec the game takes the place of the shell, so the signal at the end hits the game
    // itself.
    const ChildProcess game({"sh", "-c", "exec " + drive(data, options) + " >/dev/null"}, touches);

    alignas(inotify_event) std::array<char, 4096> events{};
    pollfd waiting{.fd = watch.get(), .events = POLLIN};
    while (nth > 0) {
        ASSERT_EQ(poll(&waiting, 1, 60'000), 1) << "the game never came to that write";
        const char* const end = events.data() + ::read(watch.get(), events.data(), events.size());
        // One read can bring several events, each a header followed by `len` bytes of name. That
        // is why the step is the sum of both, and why `nth` can drop below zero before the outer
        // loop ends.
        for (const char* next = events.data(); next < end;) {
            const auto* event = reinterpret_cast<const inotify_event*>(next);
            if (isUnfinishedWrite(event->name)) --nth;
            next += sizeof(inotify_event) + event->len;
        }
    }
    game.signal(SIGKILL);
}

TEST(Killed, WhileSavingAStageTheGameKeepsEveryFileOldOrNew) {
    const TempFolder data;
    int plays = 0;
    int coins = 0;
    int interrupted = 0;
    // The folder stays the same over all kills, so each run goes on from what the last one left.
    // The kill moves from the first to the fourth write and round again.
    for (int kill = 0; interrupted < 150 && kill < 300 && !HasFailure(); ++kill) {
        killAtWrite(data.path(), "--scene editor --server none", testPlays(4), 1 + kill % 4);
        interrupted += expectWholeFiles(data.path()) ? 1 : 0;
        // Compares with the count after the kill before and stores the new one in the same step:
        // with 5 before and 6 now, it checks 6 >= 5 and keeps 6.
        EXPECT_GE(playsRecorded(data.path()), std::exchange(plays, playsRecorded(data.path())));
        const int coinsNow = read(data / "settings.plist")["coin"].asInt();
        EXPECT_GE(coinsNow, std::exchange(coins, coinsNow));
        // A play brings at most 2 coins, so 3 recorded plays allow 6. More would mean that coins
        // were stored for a play that its chapter file does not know.
        EXPECT_LE(coins, 2 * plays);
        // So that the next write creates its file anew, which is what the watch sees.
        for (const char* name : {"settings.plist.unfinished", "save/1.plist.unfinished"})
            fs::remove(data / name);
    }
    EXPECT_GT(plays, 0);
    fmt::print("{} kills landed inside a write\n", interrupted);
}

TEST(Killed, WhileRegisteringTheGameRegistersAtItsNextStart) {
    int interrupted = 0;
    for (int kill = 0; interrupted < 50 && kill < 100 && !HasFailure(); ++kill) {
        // A new folder for each kill, so that it is the very first start that gets cut off.
        const TempFolder data;
        killAtWrite(data.path(), "", "wait 1\n", 1 + kill % 4);
        interrupted += expectWholeFiles(data.path()) ? 1 : 0;

        // The second start must finish the work without a complaint: any further line among the
        // errors fails the comparison.
        const Command again(drive(data.path(), ""), "wait 1\n");
        EXPECT_EQ(again.errors, "[main] starting Orlena\n");
        EXPECT_NE(read(data / "settings.plist")["playerID"].asInt(), 0);
        EXPECT_FALSE(expectWholeFiles(data.path())) << "an unfinished write was left lying";
    }
    fmt::print("{} kills landed inside a write\n", interrupted);
}

TEST(AFullDisk, LeavesTheOldFilesAndTheGamePlayable) {
    // Tries out whether this user may mount in a namespace of its own; where that is forbidden,
    // the test is skipped instead of failing.
    if (Command("mkdir disk && unshare -rm mount -t tmpfs none disk").status != 0)
        GTEST_SKIP() << "no private mounts here";
    const TempFolder before;
    const TempFolder after;
    const TempFolder disk;
    // The first run registers and the second records a play, so there are old files whose bytes
    // can be compared afterwards.
    Command(drive(before.path(), ""), "wait 1\n");
    Command(drive(before.path(), "--scene editor"), testPlays(1));

    // `cat` ends with an error once the 2 MB are full, hence the semicolon after it, which lets
    // the game start all the same. The files are copied out within the same shell, because the
    // mount is gone as soon as its namespace ends.
    const Command full(
        fmt::format(R"sh(unshare -rm sh -c "mount -t tmpfs -o size=2m none '{0}' && cp -r '{1}'/. '{0}' &&
                                       (cat /dev/zero >'{0}/filler'; {2}) && cp -r '{0}'/. '{3}'")sh",
                    disk.path().string(), before.path().string(), drive(disk.path(), "--scene editor"),
                    after.path().string()),
        testPlays(2) + "wait 2.6\ntap 227 1100\nwait 1\ntap 470 415\nwait 20\ntree\n");
    EXPECT_EQ(full.status, 0);
    EXPECT_THAT(full.errors, testing::HasSubstr("1.plist: No space left on device"));
    EXPECT_THAT(full.output, testing::HasSubstr(R"("scene":"Home")"));
    EXPECT_FALSE(expectWholeFiles(after.path()));
    for (const char* name : {"settings.plist", "secrets.plist", "save/1.plist"}) {
        EXPECT_EQ(readFile(after / name), readFile(before / name).value()) << name;
    }
}

}  // namespace
