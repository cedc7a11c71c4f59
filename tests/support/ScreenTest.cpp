/*
 * Runs the game through one driver and turns frames, touches and screen snapshots into steps that
 * a test can take. start quits any running game and builds a new driver, whose hook writes the
 * settings and files before the launch. Waits step that driver frame by frame, and queries take a
 * new snapshot of the screen at each call. A step that cannot be taken throws through giveUp, with
 * the source location it was given and what was in sight.
 */
#include "tests/support/ScreenTest.h"

#include <fmt/ranges.h>

#include <fstream>

#include "data/StageTable.h"
#include "platform/base/Log.h"
#include "platform/scene/Director.h"
#include "platform/storage/Files.h"
#include "platform/storage/PropertyList.h"
#include "platform/storage/Settings.h"

namespace orlena {
using namespace platform;

namespace {

using Caller = ScreenTest::Caller;
using Kind = driver::ScreenNode::Kind;

/// Throws, because every later step of the test would fail for the same reason.
[[noreturn]] void giveUp(std::string_view reason, Caller caller) {
    throw std::runtime_error(fmt::format("{}:{}: {}, in {} with overlays {} and texts {}", caller.file_name(),
                                         caller.line(), reason, ScreenTest::scene(), ScreenTest::overlays(),
                                         fmt::join(ScreenTest::texts(), " | ")));
}

// findAll keeps the drawing order, so the last match is the one in front when a name appears more
// than once.
driver::ScreenNode frontmost(Kind kind, std::string_view name, Caller caller) {
    const auto found = ScreenTest::findAll(kind, name);
    if (found.empty()) giveUp(fmt::format("'{}' is not in sight", name), caller);
    return found.back();
}

// The settings are flushed at once, so they are on disk before the game runs. The launch's own
// hook comes last and can therefore change what was just written.
void prepare(const ScreenTest::Launch& launch) {
    for (const auto& [key, value] : launch.settings) service<Settings>().set(key, value);
    service<Settings>().flush();
    for (const auto& [path, rows] : launch.files) service<Files>().writeArray(path, rows);
    if (launch.prepare) launch.prepare();
}

}  // namespace

void ScreenTest::start(const Launch& launch) {
    // Without this, make_unique would build the new driver while the old one still existed,
    // because the assignment destroys the old one last.
    quit();
    launch_ = launch;
    driver_ = std::make_unique<driver::Driver>(driver::Driver::Options{
        .game = {dataFolder(), launch.assets, launch.server, launch.size, launch.sceneName},
        .seed = launch.seed,
        .now = driver::parseLocalTime(launch.now).value(),
        .beforeLaunch = [&] { prepare(launch); },
        .makeFirstScene = launch.scene,
        .afterFrame =
            [] {
                // No step of the test is known here, so the message names this line instead.
                if (musicCount() > 1) giveUp("two pieces of music play at once", Caller::current());
            }});
}

void ScreenTest::start() {
    start(Launch{});
}

// The data folder outlives the driver, so writing the old settings and files again would overwrite
// what the last run saved.
void ScreenTest::restart() {
    Launch again = launch_;
    again.settings.clear();
    again.files.clear();
    again.prepare = nullptr;
    start(again);
}

void ScreenTest::quit() {
    // Lets a test quit by itself: the call from TearDown then finds no driver and does nothing.
    if (!driver_) return;
    driver_.reset();
    cues_.clear();
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

driver::Driver& ScreenTest::driver() {
    if (!driver_) throw std::logic_error("the game has not been started");
    return *driver_;
}

void ScreenTest::waitUntil(const std::function<bool()>& condition, double limit, Caller caller) {
    constexpr int framesPerSecond = 60;
    // The condition is checked before each step, so one that already holds costs no frame. A limit
    // of 0.5 allows 30 steps, and the condition is checked once more after the last of them before
    // giving up.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= limit * framesPerSecond) giveUp(fmt::format("still waiting after {} s", limit), caller);
        driver().step();
    }
}

void ScreenTest::waitForScene(std::string_view name, Caller caller) {
    waitUntil([name] { return !service<Director>().changing() && scene() == name; }, patience, caller);
}

void ScreenTest::waitForOverlay(std::string_view name, Caller caller) {
    waitUntil([name] { return hasOverlay(name); }, patience, caller);
}

// With 10 frames the moves land at 1/10, 2/10 and so on up to 10/10 of the way, so the last is
// already at `to` when the touch ends. With 0 frames there is a press and a release but no move.
void ScreenTest::drag(Vec2 from, Vec2 to, int frames) {
    driver().down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        driver().move(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    driver().up(to);
}

void ScreenTest::type(std::string_view text, Caller caller) {
    if (!driver().type(text)) giveUp("no edit box has the focus", caller);
}

void ScreenTest::enter(Caller caller) {
    if (!driver().enter()) giveUp("no edit box has the focus", caller);
}

bool ScreenTest::hasOverlay(std::string_view name) {
    return std::ranges::count(overlays(), name) > 0;
}

bool ScreenTest::hasTextContaining(std::string_view part) {
    return std::ranges::any_of(
        texts(), [part](const std::string& text) { return text.find(part) != std::string::npos; });
}

std::vector<std::string> ScreenTest::texts() {
    std::vector<std::string> found;
    for (const ScreenNode& node : findAll(Kind::text)) {
        if (!node.name.empty()) found.push_back(node.name);
    }
    return found;
}

std::vector<driver::ScreenNode> ScreenTest::findAll(Kind kind, std::optional<std::string_view> name) {
    std::vector<ScreenNode> nodes = screen().nodes;
    // Matches must agree in kind, in the whole name if one is given, and be in sight; erasing the
    // rest leaves the order as it was.
    std::erase_if(nodes, [&](const ScreenNode& node) {
        return node.kind != kind || (name && node.name != *name) || !node.inSight();
    });
    return nodes;
}

driver::ScreenNode ScreenTest::findPicture(std::string_view path, Caller caller) {
    return frontmost(Kind::picture, path, caller);
}

driver::ScreenNode ScreenTest::findText(std::string_view text, Caller caller) {
    return frontmost(Kind::text, text, caller);
}

std::vector<NodePtr> ScreenTest::layers() {
    std::vector<NodePtr> found;
    // The order of this walk decides which layer `layer` returns, since it keeps the last match.
    service<Director>().scene()->walk([&](Node& node, const Transform&, float) {
        if (dynamic_cast<Layer*>(&node) != nullptr) found.push_back(node.shared_from_this());
    });
    return found;
}

void ScreenTest::shot(std::string_view name) {
    const char* folder = std::getenv("ORLENA_SHOTS");
    if (folder == nullptr) return;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(driver().screenshot().savePng(fmt::format("{}/{}.png", folder, name)));
}

std::vector<int> ScreenTest::cues(int slot) {
    // Taking the sounds empties the driver's list for all slots, so each cue is filed under its
    // own slot. Asking for slot 1 thus leaves the cues of slots 0 and 2 for a later call.
    for (const driver::StartedCue& sound : driver().takeSounds()) cues_[sound.slot].push_back(sound.cue);
    return std::exchange(cues_[slot], {});
}

Value ScreenTest::savedFile(const std::filesystem::path& path) const {
    // A file that cannot be parsed gives a default Value, not a failure, so the test's own
    // expectation has to notice it.
    return parsePropertyList(readFile(folder_ / path).value_or("")).value_or(Value{});
}

void ScreenTest::writeFile(const std::filesystem::path& path, std::string_view bytes) const {
    create_directories((folder_ / path).parent_path());
    std::ofstream(folder_ / path, std::ios::binary) << bytes;
}

void ScreenTest::replaceTable(std::string_view name, Array rows) {
    // Writes through the constant reference that the service hands out, so later readers of that
    // table get the new rows.
    const_cast<Array&>(service<Files>().table(name)) = std::move(rows);
}

// The rows are built again from the parsed entries, so `change` sees the seven keys below and no
// other column of the asset.
Array ScreenTest::chapterRows(int world, const std::function<void(Dictionary&)>& change) {
    Array rows;
    const StageTable table = StageTable::ofChapter(service<Files>(), world);
    for (const StageEntry& entry : table.entries()) {
        Dictionary row{{"sts", 1},
                       {"No", entry.no},
                       {"lv", entry.lv},
                       {"stage", entry.board.stage},
                       {"special", entry.board.special},
                       {"target", entry.board.target},
                       {"answer", entry.board.answer}};
        change(row);
        rows.emplace_back(std::move(row));
    }
    return rows;
}

}  // namespace orlena
