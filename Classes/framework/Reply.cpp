/*
 * Turns an HTTP response into flags and a `Value` tree. The body passes a UTF-8 test and a depth
 * test before picojson reads it, and the result is copied into the platform's own types. A body
 * that fails on the way leaves a null value, so callers see one kind of failure. The typed readers
 * then return nothing for a member that is missing, of another type or out of range.
 */
#include "framework/Reply.h"

#include <picojson.h>

#include <algorithm>
#include <limits>

#include "platform/text/Utf8.h"

namespace orlena {
namespace {

using platform::Value;

/// The parser recurses once per level, so the depth is measured before it runs. No reply needs more than 2.
bool isShallow(std::string_view json) {
    constexpr int deepest = 16;
    int depth = 0;
    bool inText = false;
    for (std::size_t index = 0; index < json.size(); ++index) {
        const char byte = json[index];
        if (byte == '"') {
            inText = !inText;
        } else if (inText) {
            // Brackets inside a text do not count towards the depth. A backslash there skips the
            // next byte, so that an escaped quote does not end the text early.
            if (byte == '\\') ++index;
        } else if (byte == '[' || byte == '{') {
            if (++depth > deepest) return false;
        } else if (byte == ']' || byte == '}') {
            --depth;
        }
    }
    return true;
}

bool isUtf8(std::string_view text) {
    return platform::encodeUtf8(platform::decodeUtf8(text)) == text;
}

Value valueOf(const picojson::value& json) {
    if (json.is<bool>()) return json.get<bool>();
    if (json.is<double>()) return json.get<double>();
    if (json.is<std::string>()) return json.get<std::string>();
    if (json.is<picojson::array>()) {
        platform::Array array;
        for (const auto& element : json.get<picojson::array>()) array.push_back(valueOf(element));
        return array;
    }
    if (json.is<picojson::object>()) {
        platform::Dictionary dictionary;
        for (const auto& [key, member] : json.get<picojson::object>()) dictionary[key] = valueOf(member);
        return dictionary;
    }
    return {};
}

/// Null unless the whole of `body` is one JSON value.
Value parse(std::string_view body) {
    if (!isUtf8(body) || !isShallow(body)) return {};
    try {
        picojson::value json;
        std::string error;
        const auto* const end = picojson::parse(json, body.begin(), body.end(), &error);
        // Only blanks may follow the value: `{} x` parses without an error, but is refused here.
        const bool whole =
            std::string_view(end, body.end()).find_first_not_of(" \t\r\n") == std::string_view::npos;
        return error.empty() && whole ? valueOf(json) : Value{};
    } catch (const std::overflow_error&) {  // a number such as 1e999
        return {};
    }
}

template <class Integer>
std::optional<Integer> integerIn(const Value& object, std::string_view member) {
    // Derived from the minimum, a power of two that a double holds exactly; the 64-bit maximum
    // would be rounded up. For `int` the range runs from -2147483648 up to, but not including,
    // 2147483648, so the cast cannot overflow.
    constexpr double limit = -static_cast<double>(std::numeric_limits<Integer>::min());
    const double* number = std::get_if<double>(&object[member].content());
    if (number == nullptr || *number < -limit || *number >= limit) return std::nullopt;
    return static_cast<Integer>(*number);
}

}  // namespace

Reply::Reply(const platform::HttpResponse& response)
    : succeeded_(response.succeeded),
      noData_(response.succeeded && response.body.size() == 4),
      timedOut_(response.timedOut),
      status_(response.status) {
    // A four-byte body is not parsed, so `object` and `objects` give null for it.
    if (succeeded_ && !noData_) body_ = parse(response.body);
}

const Value* Reply::object() const {
    return body_.isDictionary() ? &body_ : nullptr;
}

const platform::Array* Reply::objects() const {
    // An empty array passes `all_of`, and gives a pointer to an array without elements rather than
    // null.
    return body_.isArray() && std::ranges::all_of(body_.asArray(), &Value::isDictionary) ? &body_.asArray()
                                                                                         : nullptr;
}

std::optional<int> Reply::number(std::string_view member) const {
    return intIn(body_, member);
}

std::optional<std::int64_t> int64In(const Value& object, std::string_view member) {
    return integerIn<std::int64_t>(object, member);
}

std::optional<int> intIn(const Value& object, std::string_view member) {
    return integerIn<int>(object, member);
}

std::optional<std::string> textIn(const Value& object, std::string_view member) {
    const auto* text = std::get_if<std::string>(&object[member].content());
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

}  // namespace orlena
