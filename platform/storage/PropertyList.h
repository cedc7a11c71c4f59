#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/Value.h"

namespace platform {

/// Reads an XML property list; none when the text is not one. Any bytes are safe to pass. Dates and data
/// blocks, which the game never writes, read as null.
std::optional<Value> parsePropertyList(std::string_view xml);

/// The value as an XML property list. The format has no null, so one is written as an empty text.
std::string formatPropertyList(const Value& value);

}  // namespace platform
