#pragma once

#include <map>
#include <string_view>

namespace orlena {

/// The readers of outside input, by name. Each takes any bytes, and aborts when a promise is broken.
const std::map<std::string_view, void (*)(std::string_view)>& fuzzTargets();

}  // namespace orlena
