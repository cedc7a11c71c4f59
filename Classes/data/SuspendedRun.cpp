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
        return ExtraRun{row["stage"].asInt(), row["waves"].asInt(), row["score"].asInt64(),
                        row["life"].asInt()};
    });
    // A run rests after a wave, with a life or more left of those it began with, and goes on counting from
    // there, so a figure out of that range is damage.
    constexpr int most = 1'000'000'000;
    const auto fits = [](const ExtraRun& run) {
        return run.stage >= 1 && run.stage <= most && run.hasPlayed() && run.waves <= most &&
               run.score >= 0 && run.score <= 1'000'000'000'000'000 && run.life >= 1 &&
               run.life <= ExtraRun{}.life;
    };
    if (runs.size() != 1 || !fits(runs.front())) return std::nullopt;
    return runs.front();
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
