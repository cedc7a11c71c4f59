/*
 * Writes tagged lines to standard error and remembers which assets were missing, so that a
 * repeated report stays quiet until `forgetMissing`.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <set>

namespace platform {
namespace {

std::set<std::string>& missing() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

void logLine(std::string_view tag, std::string_view text) {
    // The line goes out in one call, so that lines from several threads do not mix.
    std::fputs(fmt::format("[{}] {}\n", tag, text).c_str(), stderr);
}

void reportMissing(std::string_view kind, std::string_view name) {
    if (missing().insert(fmt::format("{} {}", kind, name)).second) log("assets", "missing {} {}", kind, name);
}

std::vector<std::string> missingAssets() {
    return {missing().begin(), missing().end()};
}

void forgetMissing() {
    missing().clear();
}

}  // namespace platform
