/*
 * Runs the game in an offscreen host and moves it on frame by frame. Pointer events go to the
 * director, shifted by `frameOrigin` from the layout frame to the design area, and are followed by
 * a step; `type`, `enter`, `background` and `foreground` take no step, so the caller must add one.
 * Callbacks set in the constructor gather cues and addresses until the take methods collect them.
 */
#include "tools/driver/Driver.h"

#include <ctime>

#include "framework/Cues.h"
#include "platform/base/Log.h"
#include "platform/scene/EditBox.h"
#include "shell/Host.h"
#include "tools/driver/Screen.h"

namespace orlena::driver {
using namespace platform;

namespace {

// Used when the game options give no size.
constexpr Size defaultSize{640, 1138};

}  // namespace

std::optional<System::Time> parseLocalTime(const std::string& text) {
    // A negative tm_isdst leaves it to mktime to find out whether summer time applies.
    std::tm local{.tm_isdst = -1};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
    // The whole text must match: "2026-01-31T12:00:00Z" is refused for its last letter.
    if (end == nullptr || *end != '\0') return std::nullopt;

    const std::time_t seconds = std::mktime(&local);
    const std::time_t furthest = std::chrono::system_clock::to_time_t(System::Time::max());
    // The clock counts in finer ticks than seconds, so a far date would overflow in from_time_t.
    // With nanoseconds the limit is 9223372036 seconds, in the year 2262.
    if (std::abs(seconds) >= furthest) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

Driver::Driver(const Options& options) : afterFrame_(options.afterFrame) {
    shell::Options game = options.game;
    game.size = game.size.value_or(defaultSize);
    forgetMissing();
    const System::Overrides system{.start = options.now.value_or(std::chrono::system_clock::now()),
                                   .seed = options.seed,
                                   .openUrl = [this](const std::string& url) { openedUrls_.push_back(url); }};
    host_ = std::make_unique<shell::Host>(
        game, Runtime::Options{.keyStore = options.keyStore, .system = system}, Window::Kind::offscreen);
    // Set before the launch, so that cues started by the first scene are recorded as well.
    service<Audio>().setCueListener([this](int slot, const CueInfo& cue) {
        sounds_.push_back({slot, cue.number, cue.name});
    });
    if (options.beforeLaunch) options.beforeLaunch();
    host_->launch(options.makeFirstScene);
}

// Defined here because the header only declares Host, and unique_ptr needs the full type to delete
// it. `host_` is the last member and so goes first, while the lists that its callbacks fill still
// exist.
Driver::~Driver() = default;

void Driver::step() {
    service<HttpClient>().waitUntilIdle();
    host_->step(Application::frameInterval);
    if (afterFrame_) afterFrame_();
}

void Driver::wait(double seconds) {
    // Rounds to the nearest frame: at 60 a second, 0.5 s is 30 frames, 0.01 s is one and 0.005 s
    // is none.
    for (long frames = std::lround(seconds / Application::frameInterval); frames > 0; --frames) step();
}

void Driver::draw(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        step();
        host_->draw();
        host_->renderer().finish();
    }
}

Image Driver::screenshot() {
    // A label takes its sharpest glyphs only once it has been drawn twice at one scale.
    host_->draw();
    host_->draw();
    return host_->renderer().capture();
}

void Driver::down(Vec2 point) {
    service<Director>().touchBegan(point + frameOrigin());
    step();
}

void Driver::move(Vec2 point) {
    service<Director>().touchMoved(point + frameOrigin());
    step();
}

void Driver::up(Vec2 point) {
    service<Director>().touchEnded(point + frameOrigin());
    step();
}

void Driver::wheel(Vec2 point, float notches) {
    service<Director>().wheel(point + frameOrigin(), notches);
    step();
}

// Takes two frames, as `down` and `up` each step once.
void Driver::tap(Vec2 point) {
    down(point);
    up(point);
}

bool Driver::type(std::string_view text) {
    const auto box = service<Director>().editing();
    if (box) box->insert(text);
    return box != nullptr;
}

bool Driver::enter() {
    const auto box = service<Director>().editing();
    if (box) box->pressEnter();
    return box != nullptr;
}

void Driver::background() {
    host_->setInBackground(true);
}

void Driver::foreground() {
    host_->setInBackground(false);
}

std::vector<StartedCue> Driver::takeSounds() {
    return std::exchange(sounds_, {});
}

std::vector<std::string> Driver::takeOpenedUrls() {
    return std::exchange(openedUrls_, {});
}

int Driver::musicCount() {
    return service<Audio>().playingCount(static_cast<int>(SoundSlot::BGM));
}

}  // namespace orlena::driver
