#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Writes one line to standard error. Any thread may call it.
void logLine(std::string_view tag, std::string_view text);

template <class... Args>
void log(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
    logLine(tag, fmt::format(format, std::forward<Args>(args)...));
}

/// Notes that an asset (`kind` is "picture", "table", "cue", "animation", "font", "glyph", or "board" or
/// "limits" for an entry of a table) was asked for and is absent or damaged. Each is logged once. Main thread
/// only.
void reportMissing(std::string_view kind, std::string_view name);

/// Everything reported since `forgetMissing`, as "kind name", sorted.
std::vector<std::string> missingAssets();
void forgetMissing();

}  // namespace platform
