#pragma once

#include <string>
#include <vector>

#include "platform/storage/Files.h"

namespace orlena {

/// One piece of news.
struct Notice {
    /// Such as "2026-12-26".
    std::string date;
    /// Wrapped by hand.
    std::string text;
    /// How many lines its row makes room for.
    int lines = 0;
};

/// The news that ships with the game, oldest first.
std::vector<Notice> loadNotices(platform::Files& files);

}  // namespace orlena
