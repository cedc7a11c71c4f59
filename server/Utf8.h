#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orlena::server {

/// Takes the first character off a text that is not empty. Where the text does not begin with valid UTF-8,
/// it takes the longest start of a sequence that could have become one, at least a byte, and gives none.
std::optional<char32_t> takeCharacter(std::string_view& text);

/// The text with each sequence that is not valid UTF-8 replaced by U+FFFD.
std::string validUtf8(std::string text);

}  // namespace orlena::server
