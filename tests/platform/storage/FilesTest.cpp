/*
 * Checks file storage against real temporary folders: which folders are refused, how paths
 * resolve, what happens to damaged files, and what survives a failed write. The fixture opens one
 * Files over an asset folder and a data folder, and the tests compare what it returns with what
 * lies on disk, written or read behind its back. The last test puts Settings on top of the same
 * Files and opens further Settings on it to stand for restarts.
 */
#include "platform/storage/Files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/base/Log.h"
#include "platform/storage/Settings.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Storage : public testing::Test {
protected:
    TempFolder assets;
    TempFolder data;
    Files files{assets.path(), data.path()};
    const Array rows{Dictionary{{"no", 1}}, Dictionary{{"no", "2"}}};
};

TEST_F(Storage, RefusesFoldersItCannotUse) {
    const auto refuses = [](const char* reason) {
        return ThrowsMessage<std::runtime_error>(HasSubstr(reason));
    };
    // A plain file stands where a folder would be needed, so creating "file/new" below has to
    // fail.
    writeAtomically(data / "file", "");
    EXPECT_THAT([&] { Files(assets / "none", data / "new"); }, refuses("no asset folder"));
    EXPECT_THAT([&] { Files(assets.path(), data / "file/new"); }, refuses("cannot write"));
    // The fixture's own files member already holds this data folder, which makes a second Files on
    // it the other copy.
    EXPECT_THAT([&] { Files(assets.path(), data.path()); }, refuses("another copy"));
    // The second run shows two things: a folder that already exists is accepted, and the first
    // Files gave up its hold on it when it was destroyed.
    for (int run = 0; run < 2; ++run) EXPECT_NO_THROW(Files(assets.path(), data / "new/deeper"));
}

TEST_F(Storage, WritesListsAndRemoves) {
    // The full path here and the relative one read below name the same file.
    EXPECT_TRUE(files.writeArray(files.writablePath() + "save/2.plist", rows));
    EXPECT_TRUE(files.writeArray("save/1.plist", {}));
    EXPECT_TRUE(files.createFolder("save/inner"));
    EXPECT_EQ(files.readArray("save/2.plist"), rows);
    // The names come back sorted, and the folder "inner" is not among them.
    EXPECT_THAT(files.listFiles("save"), ElementsAre("1.plist", "2.plist"));

    EXPECT_TRUE(files.remove("save/2.plist"));
    EXPECT_TRUE(files.readArray("save/2.plist").empty());
    // An empty name would mean the data folder itself, so it is refused.
    EXPECT_FALSE(files.removeFolder(""));
    EXPECT_TRUE(files.removeFolder("save/"));
    EXPECT_TRUE(files.listFiles("save").empty());
    EXPECT_TRUE(std::filesystem::is_empty(data.path()));
}

TEST_F(Storage, SetsEveryDamagedFileAsideUnlessItIsOnlyPeekedAt) {
    files.writeArray("2.plist", rows);
    EXPECT_EQ(files.peekArray("2.plist"), rows);
    EXPECT_FALSE(files.peekArray("none.plist"));
    // The first text is cut short; the second is well formed but holds a dictionary where an array
    // is expected. Both count as damage.
    for (const char* damage : {"<plist><array>", "<plist><dict/></plist>"}) {
        writeAtomically(data / "1.plist", damage);
        EXPECT_FALSE(files.peekArray("1.plist"));
        EXPECT_EQ(readFile(data / "1.plist"), damage);
        EXPECT_TRUE(files.readArray("1.plist").empty());
        EXPECT_FALSE(files.exists("1.plist"));
    }
    EXPECT_EQ(readFile(data / "damaged/1.plist"), "<plist><array>");
    // The name was taken by the first damaged file, so the second gets a number and neither is
    // lost.
    EXPECT_EQ(readFile(data / "damaged/1.plist.2"), "<plist><dict/></plist>");
}

TEST_F(Storage, KeepsTheOldFileWhenAWriteFailsOrIsInterrupted) {
    files.writeArray("1.plist", rows);
    // At the size limit the kernel fails the write if its signal is ignored, and kills the process if not.
    const auto writeTooMuch = [&](sighandler_t onLimit) {
        // EXPECT_EXIT runs this in a child process, so the limits and the signal handler never
        // reach the test itself. A thousand texts of three letters cannot fit into 1000 bytes.
        const rlimit size{1000, 1000};
        const rlimit noCore{};
        setrlimit(RLIMIT_FSIZE, &size);
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, onLimit);
        _exit(files.writeArray("1.plist", Array(1000, "row")) ? 0 : 1);
    };
    EXPECT_EXIT(writeTooMuch(SIG_IGN), testing::ExitedWithCode(1), "cannot write");
    EXPECT_EXIT(writeTooMuch(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(files.readArray("1.plist"), rows);
    // Neither failure leaves a half-written file beside the old one.
    EXPECT_THAT(files.listFiles(""), ElementsAre("1.plist"));
}

TEST_F(Storage, ParsesATableOnceAndReportsBadOnes) {
    forgetMissing();
    files.writeArray(assets / "good.plist", rows);
    writeAtomically(assets / "bad.plist", "rubbish");
    const Array& table = files.table("good.plist");
    EXPECT_TRUE(files.table("bad.plist").empty());
    EXPECT_TRUE(files.table("none.plist").empty());
    EXPECT_THAT(missingAssets(), ElementsAre("table bad.plist", "table none.plist"));
    EXPECT_TRUE(files.assetExists("bad.plist"));

    files.remove(assets / "good.plist");
    // The file is gone by now, so the same address proves that the table was kept and that
    // references to it stay valid.
    EXPECT_EQ(&files.table("good.plist"), &table);
    EXPECT_EQ(table, rows);
}

TEST_F(Storage, SettingsSurviveOnceFlushed) {
    Settings settings(files);
    settings.set("coin", 0);
    settings.set("name", "なまえ");
    settings.set("old", true);
    EXPECT_FALSE(Settings(files).has("coin"));

    // A folder in the place of the file makes the write fail. The changes must outlast that, since
    // the next flush stores them.
    files.createFolder("settings.plist");
    EXPECT_FALSE(settings.flush());
    files.removeFolder("settings.plist");
    EXPECT_TRUE(settings.flush());
    EXPECT_TRUE(Settings(files).getBool("old"));

    settings.erase("old");
    settings.flush();
    const Settings restarted(files);
    // The default of 5 tells a stored 0 from a missing entry.
    EXPECT_EQ(restarted.getInt("coin", 5), 0);
    EXPECT_EQ(restarted.getInt("old", 5), 5);
    EXPECT_EQ(restarted.getString("name"), "なまえ");
}

}  // namespace
}  // namespace platform
