/*
 * Converts a variant value to whichever kind the caller asks for, without an error path: what does
 * not convert becomes zero, an empty text or an empty container. Numbers come from `asInt64` and
 * `asDouble`, and the narrower getters clamp those results. Container getters hand out references,
 * to the held content or to a shared empty one.
 */
#include "platform/storage/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace platform {
namespace {

template <class To, class From>
To clampTo(From number) {
    using Limits = std::numeric_limits<To>;
    // As an int, 3,000,000,000 becomes 2,147,483,647 rather than wrapping.
    return static_cast<To>(std::clamp<From>(number, Limits::lowest(), Limits::max()));
}

std::int64_t truncated(double real) {
    constexpr double beyond = 0x1p63;
    if (std::isnan(real)) return 0;
    // The largest int64, 2^63 - 1, has no exact double, so the test is against 2^63; -2^63 is
    // exact and may be cast.
    if (real >= beyond) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::max(real, -beyond));
}

/// `strtod` would follow the locale and read hexadecimal.
double leadingReal(std::string_view text) {
    // `from_chars` accepts neither leading blanks nor a plus sign. " +1.5x" gives 1.5, and a
    // number out of range leaves `real` at 0.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    double real = 0;
    std::from_chars(text.data(), text.data() + text.size(), real);
    return std::isfinite(real) ? real : 0;
}

template <class T>
const T& heldOrEmpty(const Value::Content& content) {
    static const T empty;
    const auto* held = std::get_if<T>(&content);
    return held ? *held : empty;
}

}  // namespace

bool Value::operator==(const Value& other) const {
    // The kinds must match as well: the integer 1 and the real 1.0 differ, which `Settings::flush`
    // takes as a change.
    return content_ == other.content_;
}

int Value::asInt() const {
    return clampTo<int>(asInt64());
}

std::int64_t Value::asInt64() const {
    if (const auto* integer = std::get_if<std::int64_t>(&content_)) return *integer;
    // Not by way of a double, which cannot hold 9007199254740993 exactly. The text "1e3" gives 1
    // here but 1000 from `asDouble`.
    if (const auto* text = std::get_if<std::string>(&content_))
        return std::strtoll(text->c_str(), nullptr, 10);
    return truncated(asDouble());
}

float Value::asFloat() const {
    return clampTo<float>(asDouble());
}

double Value::asDouble() const {
    if (const auto* real = std::get_if<double>(&content_)) return *real;
    if (const auto* integer = std::get_if<std::int64_t>(&content_)) return static_cast<double>(*integer);
    if (const auto* text = std::get_if<std::string>(&content_)) return leadingReal(*text);
    if (const auto* flag = std::get_if<bool>(&content_)) return *flag ? 1 : 0;
    return 0;
}

bool Value::asBool() const {
    if (const auto* text = std::get_if<std::string>(&content_)) return *text != "0" && *text != "false";
    return asDouble() != 0;
}

std::string Value::asString() const {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::same_as<T, std::string>) {
                return held;
            } else if constexpr (std::is_arithmetic_v<T>) {
                // A flag gives "true" or "false", which `asBool` reads back as the same flag.
                return fmt::format("{}", held);
            } else {
                return {};
            }
        },
        content_);
}

const Array& Value::asArray() const {
    return heldOrEmpty<Array>(content_);
}

const Dictionary& Value::asDictionary() const {
    return heldOrEmpty<Dictionary>(content_);
}

const Value& Value::operator[](std::string_view key) const {
    // Static, so that the reference outlives the call and lookups can be chained through missing
    // keys.
    static const Value null;
    const Dictionary& dictionary = asDictionary();
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? null : found->second;
}

}  // namespace platform
