/*
 * Keeps one entry for each bonus day with the streak reached on it, and decides whether the bonus
 * is due by looking for today's entry.
 */
#include "data/BonusLog.h"

#include "data/LocalDate.h"
#include "data/Rows.h"

namespace orlena {
namespace {

constexpr std::time_t secondsPerDay = 86'400;

struct BonusDay {
    std::string day;
    /// The days in a row with a bonus, ending with this one.
    int64_t streak = 0;
};

BonusDay readDay(const platform::Value& row) {
    return {row["day"].asString(), row["c"].asInt()};
}

platform::Dictionary writeDay(const BonusDay& entry) {
    return {{"day", entry.day}, {"c", entry.streak}};
}

}  // namespace

bool claimDailyBonus(platform::Files& files, const std::filesystem::path& logDir, std::time_t now) {
    const auto path = logDir / "log.plist";
    auto days = readRows(files.readArray(path), readDay);
    const auto entryAt = [&](std::time_t time) {
        return findLast(days,
                        [day = localDate(time, "")](const BonusDay& entry) { return entry.day == day; });
    };

    const bool due = entryAt(now) == nullptr;
    if (due) {
        // Looks for the local date 86,400 seconds before now. A streak of 4 found there becomes 5
        // today, and with no entry the count starts again at 1. The pointer leads into days, so it
        // must not be used after the push_back.
        const BonusDay* yesterday = entryAt(now - secondsPerDay);
        days.push_back({localDate(now, ""), yesterday != nullptr ? yesterday->streak + 1 : 1});
    }
    files.writeArray(path, writeRows(days, writeDay));
    return due;
}

}  // namespace orlena
