/*
 * Checks that secrets are stored sealed and can be read again by later runs, with the key either
 * in a desktop keyring or in a private file. Desktop starts a message bus and, when asked, a real
 * keyring daemon, and points the process at that bus through its environment. Each call of run()
 * builds a new Secrets over the same Files, so values pass from one run to the next through
 * storage and not through memory. The tests then take the keyring away in several ways, or alter
 * the sealed file, and look at what a run still reads and writes.
 */
#include "platform/storage/Secrets.h"

#include <gmock/gmock.h>

#include <thread>

#include "platform/storage/Files.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FolderContents.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A desktop of the test's own: a session bus that starts nothing by itself, and a real keyring on demand.
class Desktop {
public:
    Desktop() {
        writeAtomically(home_ / "bus.conf",
                        R"(<busconfig><listen>unix:dir=)" + home_.path().string() + R"(</listen>
            <policy context="default"><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/></policy>
            </busconfig>)");
        // The bus prints its address once it has been set up, so reading that line also waits for
        // it.
        bus_.emplace(
            std::vector<std::string>{"dbus-daemon", "--print-address", "--config-file", home_ / "bus.conf"});
        setenv("DBUS_SESSION_BUS_ADDRESS", bus_->readLine().c_str(), 1);
    }

    enum class Keyring { unlocked, locked };

    // Any earlier keyring is stopped first, and the call returns once the new one owns its name on
    // the bus. All keyrings share one home folder, so a later one finds the keys that an earlier
    // one stored.
    void startKeyring(Keyring state) {
        stopKeyring();
        const std::string home = home_.path();
        std::vector<std::string> command{"env",
                                         "HOME=" + home,
                                         "XDG_DATA_HOME=" + home,
                                         "XDG_RUNTIME_DIR=" + home,
                                         "gnome-keyring-daemon",
                                         "--foreground",
                                         "--components=secrets"};
        // With this option the daemon reads the login password from its standard input and opens
        // the login keyring with it.
        if (state == Keyring::unlocked) command.emplace_back("--unlock");
        keyring_.emplace(command, "login password");
        waitUntilKeyringIsOnBus(true);
    }

    // Also fine when no keyring runs: the reset does nothing and the first question to the bus
    // ends the wait.
    void stopKeyring() {
        keyring_.reset();
        waitUntilKeyringIsOnBus(false);
    }

    // A stopped process keeps its name on the bus but answers nothing, unlike one that has ended.
    // Needs a running keyring.
    void freezeKeyring() { keyring_->signal(SIGSTOP); }

private:
    // Asks the bus who owns the name of the secret service; dbus-send exits with 0 only if
    // somebody does. A thousand attempts with pauses of 20 ms give it at least 20 seconds before
    // the test fails.
    static void waitUntilKeyringIsOnBus(bool present) {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            ChildProcess ask({"dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                              "org.freedesktop.DBus.GetNameOwner", "string:org.freedesktop.secrets"});
            if ((ask.wait() == 0) == present) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        throw std::runtime_error("the keyring neither starts nor stops");
    }

    // Members are destroyed in reverse order: the keyring goes before the bus it talks to, and the
    // folder that both use goes last.
    TempFolder home_;
    std::optional<ChildProcess> bus_;
    std::optional<ChildProcess> keyring_;
};

class SecretsTest : public testing::Test {
protected:
    /// The secrets as a new run of the game finds them.
    Secrets run(KeyStore keyStore = KeyStore::desktop) { return {files, keyStore}; }

    // Looks through the whole data folder, so a plain copy in any file there would be found, not
    // just one in the secrets file.
    void expectSealed() const { EXPECT_THAT(folderContents(data.path()), Not(HasSubstr(credential))); }

    Desktop desktop;
    TempFolder data;
    Files files{data.path(), data.path()};
    const std::string credential = "theCredentialOfThisInstallation";
};

TEST_F(SecretsTest, UseAPrivateKeyFileWhereThereIsNoKeyring) {
    EXPECT_TRUE(run().set("pass", credential));
    EXPECT_TRUE(run().set("other", "1234"));
    EXPECT_TRUE(run().erase("other"));
    expectSealed();
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(data / "secrets.key").permissions(), owner_read | owner_write);

    // A keyring that turns up later must not hide what was sealed with the key file.
    desktop.startKeyring(Desktop::Keyring::unlocked);
    EXPECT_EQ(run().get("pass"), credential);
    EXPECT_EQ(run().get("other"), "");
}

TEST_F(SecretsTest, KeepTheirKeyInTheKeyringAndOutlastItsAbsences) {
    desktop.startKeyring(Desktop::Keyring::unlocked);
    EXPECT_TRUE(run().set("pass", credential));
    EXPECT_EQ(run().get("pass"), credential);
    EXPECT_FALSE(files.exists("secrets.key"));
    expectSealed();

    // The absence serves as the name of the secret as well as the message on failure. While the
    // key is out of reach the old secret reads as missing, yet a new one is still accepted.
    const auto playWithoutIt = [&](const std::string& absence) {
        Secrets secrets = run();
        EXPECT_EQ(secrets.get("pass"), "") << absence;
        EXPECT_TRUE(secrets.set(absence, "written meanwhile")) << absence;
    };
    desktop.freezeKeyring();
    playWithoutIt("stuck");
    desktop.stopKeyring();
    playWithoutIt("gone");
    desktop.startKeyring(Desktop::Keyring::locked);
    playWithoutIt("locked");

    desktop.startKeyring(Desktop::Keyring::unlocked);
    EXPECT_EQ(run().get("pass"), credential);
    // What was written during each absence is readable next to the old secret, so neither replaced
    // the other.
    for (const char* name : {"stuck", "gone", "locked"}) EXPECT_EQ(run().get(name), "written meanwhile");
}

TEST_F(SecretsTest, ReadAsMissingWhenAlteredAndReportAFailedWrite) {
    Secrets secrets = run(KeyStore::file);
    secrets.set("pass", credential);
    std::string sealed = Value(files.readDictionary("secrets.plist"))["sealed"]["pass"].asString();
    // Swaps the last character for one that surely differs: '0' becomes '1', anything else becomes
    // '0'.
    sealed.back() = sealed.back() == '0' ? '1' : '0';
    // One changed character, a text cut to 11 characters and an empty one must all read as missing
    // instead of throwing.
    for (const std::string& altered : {sealed, sealed.substr(0, 11), std::string()}) {
        files.writeDictionary("secrets.plist", {{"sealed", Dictionary{{"pass", altered}}}});
        EXPECT_EQ(run(KeyStore::file).get("pass"), "");
    }

    files.remove("secrets.plist");
    // A folder of the same name makes the next write fail.
    files.createFolder("secrets.plist");
    EXPECT_FALSE(secrets.set("pass", "another"));
    // The file no longer exists, so this value comes from memory, where the failed write must not
    // have replaced it.
    EXPECT_EQ(secrets.get("pass"), credential);
}

}  // namespace
}  // namespace platform
