#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class Value;
using Array = std::vector<Value>;
using Dictionary = std::map<std::string, Value, std::less<>>;

/// One value of a property list. Reading never fails: texts and numbers convert both ways, in decimal, and
/// whatever is missing reads as 0, false, "" or an empty container.
class Value {
public:
    using Content = std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Dictionary>;

    Value() = default;
    /// A template, so that a stray pointer does not turn into a flag.
    Value(std::same_as<bool> auto flag) : content_(flag) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Value(T integer) : content_(static_cast<std::int64_t>(integer)) {}
    Value(std::floating_point auto real) : content_(static_cast<double>(real)) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(std::string_view text) : content_(std::string(text)) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(Array array) : content_(std::move(array)) {}
    Value(Dictionary dictionary) : content_(std::move(dictionary)) {}

    bool operator==(const Value& other) const;

    bool isNull() const { return std::holds_alternative<std::monostate>(content_); }
    bool isArray() const { return std::holds_alternative<Array>(content_); }
    bool isDictionary() const { return std::holds_alternative<Dictionary>(content_); }
    const Content& content() const { return content_; }

    /// A real is cut toward zero and a text is read by its leading digits ("012x" is 12). What does not fit
    /// becomes the nearest number that does.
    int asInt() const;
    std::int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    /// Every text but "0" and "false" is true, even the empty one.
    bool asBool() const;
    std::string asString() const;
    const Array& asArray() const;
    const Dictionary& asDictionary() const;

    /// Null for a missing key, and for anything but a dictionary.
    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const { return asDictionary().contains(key); }

private:
    Content content_;
};

}  // namespace platform
