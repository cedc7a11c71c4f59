#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace orlena::server {

/// The members of a request's body, which is a JSON object of texts. Every way of reading one checks it, and
/// throws a `Refusal` when it is missing or out of range. Members that nobody reads are ignored.
class Fields {
public:
    explicit Fields(std::string_view body);

    /// Valid UTF-8 without control characters; the lengths count characters.
    const std::string& text(const std::string& name, int shortest, int longest) const;
    /// Exactly `length` ASCII letters and digits.
    const std::string& token(const std::string& name, std::size_t length) const;
    /// A decimal number from 0 to `highest`. The default is the most that the game can hold in an id.
    std::int64_t number(const std::string& name,
                        std::int64_t highest = std::numeric_limits<std::int32_t>::max()) const;

private:
    const std::string& member(const std::string& name) const;

    std::map<std::string, std::string> members_;
};

}  // namespace orlena::server
