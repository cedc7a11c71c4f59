/*
 * Keeps the best runs of one extra kind, sorted from the highest score down. add uses that order
 * to place a new run and to drop the weakest from the end, and then writes the whole file. Rows
 * are not sorted on reading, so the order rests on the one in the file.
 */
#include "data/ExtraRecords.h"

#include <algorithm>

#include "data/LocalDate.h"
#include "data/Rows.h"

namespace orlena {
namespace {

constexpr size_t mostRecords = 20;

ExtraRecord readRecord(const platform::Value& row) {
    // A rank below the first is none.
    return {row["score"].asInt64(), row["waves"].asInt(), row["day"].asString(),
            std::max<int64_t>(row["ranking"].asInt64(), 0)};
}

/// A run counts up from nothing, so a row with a figure below that is damage, and would throw out the
/// totals.
std::vector<ExtraRecord> runsOf(const platform::Array& rows) {
    auto records = readRows(rows, readRecord);
    std::erase_if(records, [](const ExtraRecord& record) { return record.score < 0 || record.waves < 0; });
    return records;
}

platform::Dictionary writeRecord(const ExtraRecord& record) {
    return {{"score", std::to_string(record.score)},
            {"waves", std::to_string(record.waves)},
            {"day", record.day},
            {"ranking", std::to_string(record.ranking)}};
}

template <class Number>
Number highest(const std::vector<ExtraRecord>& records, Number ExtraRecord::*field) {
    // An empty list gives 0. No real figure is hidden by this start, because runsOf has already
    // removed the negative ones.
    Number best = 0;
    for (const ExtraRecord& record : records) best = std::max(best, record.*field);
    return best;
}

}  // namespace

ExtraRecords::ExtraRecords(platform::Files& files, const std::filesystem::path& saveDir, ExtraKind kind)
    : files_(&files), path_(saveDir / (kind.serial() + ".plist")), records_(runsOf(files.readArray(path_))) {}

int64_t ExtraRecords::bestScore() const {
    return highest(records_, &ExtraRecord::score);
}

int ExtraRecords::bestWaves() const {
    return highest(records_, &ExtraRecord::waves);
}

int64_t ExtraRecords::bestRank() const {
    // Here 0 means "none yet", and a lower rank is better: ranks of 0, 12 and 5 give 5.
    int64_t best = 0;
    for (const ExtraRecord& record : records_) {
        // A run played offline has no rank, and must not pass for better than first.
        if (record.ranking >= 1 && (best == 0 || record.ranking < best)) best = record.ranking;
    }
    return best;
}

int64_t ExtraRecords::totalWaves() const {
    // Summed in 64 bits, since several int figures together can exceed an int.
    int64_t total = 0;
    for (const ExtraRecord& record : records_) total += record.waves;
    return total;
}

int ExtraRecords::localRank(int64_t score) const {
    // Counts only strictly higher scores, so equal runs share a place: among 900, 700 and 700, a
    // score of 700 ranks 2 and one of 600 ranks 4.
    const auto better =
        std::ranges::count_if(records_, [score](const auto& kept) { return kept.score > score; });
    return 1 + static_cast<int>(better);
}

void ExtraRecords::add(const ExtraRun& run, int64_t ranking, std::time_t now) {
    // Stops at the first run that is not better, which puts a new 700 before an older 700. A score
    // below all others goes to the end, where the resize drops it if twenty are already kept.
    const auto place =
        std::ranges::find_if(records_, [&](const auto& kept) { return kept.score <= run.score; });
    records_.insert(place, {run.score, run.waves, localDate(now, "."), ranking});
    // The minimum matters for short lists, which a plain resize to twenty would fill up with blank
    // records.
    records_.resize(std::min(records_.size(), mostRecords));
    files_->writeArray(path_, writeRows(records_, writeRecord));
}

}  // namespace orlena
