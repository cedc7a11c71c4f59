#include "data/SuspendedRun.h"

#include "data/LocalDate.h"
#include "data/Rows.h"

namespace orlena {

SuspendedRun::SuspendedRun(platform::Files& files, const std::filesystem::path& saveDir, ExtraKind kind)
    : files_(&files), path_(saveDir / ("r" + kind.serial() + ".plist")) {}

bool SuspendedRun::exists() const {
    return files_->exists(path_);
}

std::optional<ExtraRun> SuspendedRun::load() const {
    const auto runs = readRows(files_->readArray(path_), [](const platform::Value& row) {
        // The run goes on counting from these, so a damaged figure must leave room to count in. A run rests
        // after a wave, with a life or more left of those it began with.
        const auto figure = [&](const char* key, int lowest, int highest) {
            return std::clamp(row[key].asInt(), lowest, highest);
        };
        constexpr int most = 1'000'000'000;
        return ExtraRun{figure("stage", 0, most), figure("waves", 2, most),
                        std::clamp<int64_t>(row["score"].asInt64(), 0, 1'000'000'000'000'000),
                        figure("life", 1, ExtraRun{}.life)};
    });
    return runs.size() == 1 ? std::optional(runs.front()) : std::nullopt;
}

void SuspendedRun::save(const ExtraRun& run, int64_t ranking, std::time_t now) const {
    const platform::Dictionary row{{"stage", std::to_string(run.stage)}, {"score", std::to_string(run.score)},
                                   {"waves", std::to_string(run.waves)}, {"life", std::to_string(run.life)},
                                   {"ranking", std::to_string(ranking)}, {"day", localDate(now, ".")}};
    files_->writeArray(path_, platform::Array{platform::Value(row)});
}

void SuspendedRun::remove() const {
    if (exists()) files_->remove(path_);
}

}  // namespace orlena
