#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/storage/Files.h"
#include "rules/ExtraKind.h"
#include "rules/Wave.h"

namespace orlena {

/// One finished extra run.
struct ExtraRecord {
    int64_t score = 0;
    /// The wave that it ended in.
    int waves = 0;
    /// Such as "2026.03.07".
    std::string day;
    /// Its rank on the server at the time; 0 when none had arrived.
    int64_t ranking = 0;

    bool operator==(const ExtraRecord&) const = default;
};

/// The twenty best runs of one extra kind. The file is read on construction and written by `add`.
class ExtraRecords {
public:
    ExtraRecords(platform::Files& files, const std::filesystem::path& saveDir, ExtraKind kind);

    /// Highest score first.
    const std::vector<ExtraRecord>& all() const { return records_; }
    /// Each of these three is 0 when there is nothing to go by.
    int64_t bestScore() const;
    int bestWaves() const;
    int64_t bestRank() const;
    int64_t totalWaves() const;
    /// The place that `score` takes among the kept runs, from 1.
    int localRank(int64_t score) const;

    /// Keeps the run if it is among the best, in front of older runs with the same score.
    void add(const ExtraRun& run, int64_t ranking, std::time_t now);

private:
    platform::Files* files_;
    std::filesystem::path path_;
    std::vector<ExtraRecord> records_;
};

}  // namespace orlena
