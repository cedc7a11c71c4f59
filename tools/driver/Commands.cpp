/*
 * Turns one line of text into calls on the driver, and their outcome into one line of JSON.
 * `execute` cuts the line at its first space and looks the name up among the queries, then among
 * the actions. Handlers read their arguments through `numbers` and refuse bad ones through
 * `require`, whose exception `execute` turns into an error answer. A query returns bare members,
 * which `execute` wraps in braces beside "ok".
 */
#include "tools/driver/Commands.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/base/Service.h"
#include "platform/text/Utf8.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Screen.h"

namespace orlena::driver {
using namespace platform;

namespace {

// Writing JSON

std::string jsonString(const std::string& text) {
    std::string json = "\"";
    for (const char byte : encodeUtf8(decodeUtf8(text))) {
        if (byte == '"' || byte == '\\') json += '\\';
        json += static_cast<unsigned char>(byte) < ' ' ? fmt::format("\\u{:04x}", +byte) : std::string{byte};
    }
    return json + '"';
}

// Rounds to thousandths, so 12.34567 is written as 12.346. JSON has no infinity or NaN, so these
// become null.
std::string jsonNumber(double value) {
    return std::isfinite(value) ? fmt::format("{}", std::round(value * 1000) / 1000) : "null";
}

template <class T>
std::string jsonArray(const std::vector<T>& items, auto toJson) {
    // Sized beforehand, since the transform overwrites elements and does not append. No items give
    // "[]".
    std::vector<std::string> parts(items.size());
    std::ranges::transform(items, parts.begin(), toJson);
    return fmt::format("[{}]", fmt::join(parts, ","));
}

// Doubled braces are literal ones to fmt. A character is written without width and height, and
// "button" appears only when it is true, so a reader must take its absence as false.
std::string jsonNode(const ScreenNode& node) {
    const std::string place = fmt::format(R"("x":{},"y":{},"opacity":{})", jsonNumber(node.at.x),
                                          jsonNumber(node.at.y), node.opacity);
    if (node.kind == ScreenNode::Kind::character) {
        return fmt::format(R"({{"character":{},"animation":{},{}}})", jsonString(node.name),
                           jsonString(node.animation), place);
    }
    return fmt::format(R"({{"{}":{},{},"width":{},"height":{}{}}})",
                       node.kind == ScreenNode::Kind::text ? "text" : "picture", jsonString(node.name), place,
                       jsonNumber(node.size.width), jsonNumber(node.size.height),
                       node.button ? R"(,"button":true)" : "");
}

std::string jsonSound(const StartedCue& sound) {
    return fmt::format(R"({{"slot":{},"cue":{},"name":{}}})", sound.slot, sound.cue, jsonString(sound.name));
}

// Reading arguments

void require(bool condition, const std::string& complaint) {
    // `execute` catches runtime_error, so the complaint reaches the caller as the "error" text.
    if (!condition) throw std::runtime_error(complaint);
}

// Reads exactly `count` numbers, parted by white space: for two, "3 4" passes, while "3" and "3 4
// 5" are refused.
template <std::size_t count>
std::array<double, count> numbers(const std::string& arguments) {
    // Also keeps the frame count of "draw" within an int, which ends at 2147483647 where it has 32
    // bits.
    constexpr double largest = 1e9;
    std::istringstream in(arguments);
    std::array<double, count> values{};
    bool good = true;
    // Once one value fails, `good` stays false and the rest are not read.
    for (double& value : values) good = good && in >> value && std::abs(value) <= largest;
    require(good && (in >> std::ws).eof(), fmt::format("expected {} number(s)", count));
    return values;
}

// Zero passes, so waiting or drawing for nothing is a valid command.
double amount(const std::string& arguments) {
    const auto [value] = numbers<1>(arguments);
    require(value >= 0, "expected a number that is not negative");
    return value;
}

Vec2 point(const std::string& arguments) {
    const auto [x, y] = numbers<2>(arguments);
    return {x, y};
}

// The commands

using Arguments = const std::string&;

// The lambdas capture nothing, as they must to become plain function pointers. "type" and "shot"
// take the rest of the line as it stands, spaces included. "draw" drops a fraction: 2.9 draws two
// frames.
const std::map<std::string, void (*)(Driver&, Arguments)> actions{
    {"wait", [](Driver& driver, Arguments seconds) { driver.wait(amount(seconds)); }},
    {"draw", [](Driver& driver, Arguments frames) { driver.draw(static_cast<int>(amount(frames))); }},
    {"down", [](Driver& driver, Arguments at) { driver.down(point(at)); }},
    {"move", [](Driver& driver, Arguments at) { driver.move(point(at)); }},
    {"up", [](Driver& driver, Arguments at) { driver.up(point(at)); }},
    {"tap", [](Driver& driver, Arguments at) { driver.tap(point(at)); }},
    {"wheel",
     [](Driver& driver, Arguments arguments) {
         const auto [x, y, notches] = numbers<3>(arguments);
         driver.wheel({x, y}, static_cast<float>(notches));
     }},
    {"type", [](Driver& driver, Arguments text) { require(driver.type(text), "no edit box has the focus"); }},
    {"enter", [](Driver& driver, Arguments) { require(driver.enter(), "no edit box has the focus"); }},
    {"background", [](Driver& driver, Arguments) { driver.background(); }},
    {"foreground", [](Driver& driver, Arguments) { driver.foreground(); }},
    {"shot", [](Driver& driver,
                Arguments file) { require(driver.screenshot().savePng(file), "cannot write " + file); }},
};

// fmt prints a bool as true or false, which is valid JSON as it is.
std::string tree(Driver& /*driver*/) {
    const Screen screen = Screen::current();
    return fmt::format(R"("scene":{},"changing":{},"overlays":{},"nodes":{},"missing":{})",
                       jsonString(screen.scene), screen.changing, jsonArray(screen.overlays, jsonString),
                       jsonArray(screen.nodes, jsonNode), jsonArray(missingAssets(), jsonString));
}

// Asking empties the driver's list, so a cue is reported once; the gains and the music count are
// read afresh.
std::string sounds(Driver& driver) {
    const auto gain = [](int slot) { return jsonNumber(service<Audio>().gain(slot)); };
    return fmt::format(R"("sounds":{},"gains":{},"music":{})", jsonArray(driver.takeSounds(), jsonSound),
                       jsonArray(std::vector{0, 1, 2}, gain), Driver::musicCount());
}

// Empties the list of opened addresses too, so a second query lists only later ones.
std::string urls(Driver& driver) {
    return R"("urls":)" + jsonArray(driver.takeOpenedUrls(), jsonString);
}

/// Each returns the members of its answer.
const std::map<std::string, std::string (*)(Driver&)> queries{
    {"tree", tree}, {"sounds", sounds}, {"urls", urls}};

}  // namespace

std::string execute(Driver& driver, std::string_view line) {
    // Lines that end in CR LF still carry the CR here, and it would otherwise become part of the
    // name or argument.
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Without a space, find gives npos and the whole line is the name.
    const std::string name(line.substr(0, line.find(' ')));
    // Skips the one space after the name; further spaces stay in the arguments. For "enter", the
    // name's size plus 1 is 6 but the line has 5 characters, and substr throws when it starts
    // beyond the end, hence the min.
    const std::string arguments(line.substr(std::min(name.size() + 1, line.size())));
    try {
        if (queries.contains(name)) return fmt::format(R"({{"ok":true,{}}})", queries.at(name)(driver));
        require(actions.contains(name), "unknown command: " + name);
        actions.at(name)(driver, arguments);
        return R"({"ok":true})";
    } catch (const std::runtime_error& error) {
        return fmt::format(R"({{"ok":false,"error":{}}})", jsonString(error.what()));
    }
}

}  // namespace orlena::driver
