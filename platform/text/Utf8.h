#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t replacementMark = 0xFFFD;

/// The characters of `text`. Each broken sequence becomes one replacement mark.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view characters);

}  // namespace platform
