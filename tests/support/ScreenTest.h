#pragma once

#include <gmock/gmock.h>

#include <source_location>

#include "platform/base/Service.h"
#include "platform/storage/Value.h"
#include "tests/support/TempFolder.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Screen.h"

namespace orlena {

/// The fixture of every test of a screen: the real game with the real assets, on a data folder of its own
/// and the driver's fixed clock. Link `test_support`.
///
///     class Shop : public ScreenTest {};
///
///     TEST_F(Shop, KeepsAPurchase) {
///         start({.settings = {{"progressNo", 19}, {"coin", 500}}});
///         wait(2);
///         tapPicture("res/icon/item_off.png");
///         ...
///         waitForOverlay("Modal");
///         shot("shop-question");
///         tapText("はい");
///         EXPECT_EQ(setting("coin").asInt(), 200);
///     }
///
/// Points are those of the 640 × 1139 frame. A step that cannot be taken (nothing to tap, a wait that runs
/// out) ends the test, naming its line and what was on screen. The test also fails if any asset was missing,
/// or if two pieces of music ever play at once.
/// While the game runs, `platform::service<T>()` reaches its services.
class ScreenTest : public testing::Test {
public:
    using Caller = std::source_location;
    using ScreenNode = driver::ScreenNode;

    /// How many seconds of the game's time a wait may take.
    static constexpr double patience = 60;

    struct Launch {
        /// Written into the settings store before the game starts.
        platform::Dictionary settings;
        /// Save files, by their path in the data folder.
        std::map<std::string, platform::Array> files;
        /// Runs after those are written: the services are up, the game is not.
        std::function<void()> prepare;
        /// Builds the first scene, as in `[] { return Title::scene(); }`. Otherwise it is the one that
        /// `sceneName` names as `--scene` would, or else the hub.
        std::function<platform::ScenePtr()> scene;
        std::string sceneName;
        /// "local" (a real one, with its database in the data folder), "none", or an address.
        std::string server = shell::localServer;
        std::uint32_t seed = 1;
        /// The local time at the start.
        std::string now = "2026-01-31T12:00:00";
        std::optional<platform::Size> size;
        std::filesystem::path assets = ORLENA_ASSET_DIR;
    };

    // Starting and stopping

    /// Starts the game, after quitting the one that runs. The data folder stays from start to start.
    void start(const Launch& launch);
    void start();
    /// Starts again as last time, without `settings`, `files` and `prepare`.
    void restart();
    void quit();
    const std::filesystem::path& dataFolder() const { return folder_.path(); }
    /// For single touch events, the wheel, the lifecycle hooks, opened URLs and pixels.
    driver::Driver& driver();

    // Time

    void wait(double seconds) { driver().wait(seconds); }
    /// Steps until `condition` holds, for at most `limit` seconds of the game's time.
    void waitUntil(const std::function<bool()>& condition, double limit = patience,
                   Caller caller = Caller::current());
    /// Until that scene runs and its fade is over.
    void waitForScene(std::string_view name, Caller caller = Caller::current());
    void waitForOverlay(std::string_view name, Caller caller = Caller::current());

    // Input

    void tap(double x, double y) { driver().tap({x, y}); }
    void tap(platform::Vec2 point) { driver().tap(point); }
    /// Taps the centre of the frontmost one in sight. Whatever covers it gets the touch instead.
    void tapPicture(std::string_view path, Caller caller = Caller::current()) {
        tap(findPicture(path, caller).at);
    }
    void tapText(std::string_view text, Caller caller = Caller::current()) { tap(findText(text, caller).at); }
    /// Presses, moves in `frames` even steps, and lets go.
    void drag(platform::Vec2 from, platform::Vec2 to, int frames = 10);
    /// Into the edit box that has the focus.
    void type(std::string_view text, Caller caller = Caller::current());
    void enter(Caller caller = Caller::current());

    // What is on screen. Only `screen()` includes what is transparent or outside the window.

    static driver::Screen screen() { return driver::Screen::current(); }
    static std::string scene() { return screen().scene; }
    static std::vector<std::string> overlays() { return screen().overlays; }
    static bool hasOverlay(std::string_view name);
    static bool hasPicture(std::string_view path) {
        return !findAll(ScreenNode::Kind::picture, path).empty();
    }
    static bool hasText(std::string_view text) { return !findAll(ScreenNode::Kind::text, text).empty(); }
    static bool hasTextContaining(std::string_view part);
    /// Every text that is not empty, in drawing order.
    static std::vector<std::string> texts();
    /// In drawing order; without `name`, all of the kind.
    static std::vector<ScreenNode> findAll(ScreenNode::Kind kind, std::optional<std::string_view> name = {});
    /// The frontmost one.
    static ScreenNode findPicture(std::string_view path, Caller caller = Caller::current());
    static ScreenNode findText(std::string_view text, Caller caller = Caller::current());

    /// The frontmost layer of a class, whether screen or overlay; null when there is none.
    template <class T>
    static std::shared_ptr<T> layer() {
        std::shared_ptr<T> found;
        for (const auto& candidate : layers()) {
            if (auto match = std::dynamic_pointer_cast<T>(candidate)) found = match;
        }
        return found;
    }

    /// Writes NAME.png into the folder that the environment variable ORLENA_SHOTS names, if it is set.
    void shot(std::string_view name);

    // What was heard and stored

    /// The numbers of the cues started on a slot (0 music, 1 effects, 2 voices) since it was last asked.
    std::vector<int> cues(int slot);
    static int musicCount() { return driver::Driver::musicCount(); }

    /// As it is on disk, so a change that was never flushed does not count. Null when there is none.
    platform::Value setting(std::string_view key) const { return savedFile("settings.plist")[key]; }
    platform::Value savedFile(const std::filesystem::path& path) const;
    /// Puts any bytes into the data folder, such as a damaged file.
    void writeFile(const std::filesystem::path& path, std::string_view bytes) const;
    /// Takes the place of an asset table for this start. Call it from `Launch::prepare`.
    static void replaceTable(std::string_view name, platform::Array rows);
    /// The rows in play of a chapter's table, each as `change` leaves it, for `replaceTable`.
    static platform::Array chapterRows(int world, const std::function<void(platform::Dictionary&)>& change);

protected:
    void TearDown() override { quit(); }

private:
    static std::vector<platform::NodePtr> layers();

    TempFolder folder_;
    Launch launch_;
    std::map<int, std::vector<int>> cues_;
    std::unique_ptr<driver::Driver> driver_;
};

}  // namespace orlena
