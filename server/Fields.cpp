/*
 * Turns a request's body into a map of named texts and hands each one out only after a check. The
 * parser contexts steer picojson: each refuses every kind of value but the one it takes, so a
 * wrong shape ends the parse. The constructor accepts the whole body or throws; the readers then
 * fetch through `member` and judge with `require`, so a missing text and a malformed one get the
 * same refusal.
 */
#include "server/Fields.h"

#include <picojson.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "server/Refusal.h"
#include "server/Utf8.h"

namespace orlena::server {
namespace {

/// Parser context that takes nothing. The library's own lacks one of the hooks.
struct Reader : picojson::deny_parse_context {
    static bool parse_object_stop() { return true; }
};

/// Takes one text and nothing else.
struct TextReader : Reader {
    std::optional<std::string> text;

    template <class Input>
    bool parse_string(Input& input) {
        return picojson::_parse_string(text.emplace(), input);
    }
};

/// Takes one object of texts. Nothing nested is ever entered, so no body can exhaust the stack.
struct ObjectReader : Reader {
    std::optional<std::map<std::string, std::string>> members;

    bool parse_object_start() {
        // Happens for `{}` too, which is thus accepted as an object without members.
        members.emplace();
        return true;
    }

    template <class Input>
    bool parse_object_item(Input& input, const std::string& name) {
        TextReader value;
        // `emplace` reports false for a name already held, so `{"a":"1","a":"2"}` fails the parse
        // instead of one value silently winning.
        return picojson::_parse(value, input) && value.text && members &&
               members->emplace(name, *value.text).second;
    }
};

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void require(bool valid, const std::string& name) {
    if (!valid) throw Refusal(Status::badRequest, name + " is missing or not valid");
}

}  // namespace

Fields::Fields(std::string_view body) {
    ObjectReader reader;
    std::string error;
    const auto* const end = picojson::_parse(reader, body.begin(), body.end(), &error);
    // The parser stops behind the closing brace, so `{"a":"1"} x` gives no error there and is
    // turned down only by this check.
    const bool nothingFollows =
        body.find_first_not_of(" \t\r\n", end - body.begin()) == std::string_view::npos;
    if (!error.empty() || !reader.members || !nothingFollows) {
        throw Refusal(Status::badRequest, "the body is not a JSON object of texts");
    }
    members_ = std::move(*reader.members);
}

const std::string& Fields::text(const std::string& name, int shortest, int longest) const {
    const std::string& text = member(name);
    int length = 0;
    for (std::string_view rest = text; !rest.empty(); ++length) {
        // Takes at least one byte even from malformed input, so the loop ends. An "é" is two bytes
        // but adds one to the length.
        const auto character = takeCharacter(rest);
        require(character && !isControl(*character), name);
    }
    require(length >= shortest && length <= longest, name);
    return text;
}

const std::string& Fields::token(const std::string& name, std::size_t length) const {
    const std::string& text = member(name);
    require(text.size() == length && std::ranges::all_of(text, isLetterOrDigit), name);
    return text;
}

std::int64_t Fields::number(const std::string& name, std::int64_t highest) const {
    const std::string& text = member(name);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` skips no spaces and stops at the first character that doesn't fit: "12a" leaves
    // `end` short, an empty text or an overflow sets `error`, and "-1" parses but is below 0.
    require(error == std::errc() && end == text.data() + text.size() && number >= 0 && number <= highest,
            name);
    return number;
}

const std::string& Fields::member(const std::string& name) const {
    const auto found = members_.find(name);
    require(found != members_.end(), name);
    // Refers into `members_`, so what the readers return lives no longer than this object.
    return found->second;
}

}  // namespace orlena::server
