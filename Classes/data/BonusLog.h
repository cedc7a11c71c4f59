#pragma once

#include <ctime>

#include "platform/storage/Files.h"

namespace orlena {

inline constexpr int dailyBonusCoins = 50;

/// Enters the local day of `now` in the bonus log. True when it was not there yet, so that the bonus is due.
bool claimDailyBonus(platform::Files& files, const std::filesystem::path& logDir, std::time_t now);

}  // namespace orlena
