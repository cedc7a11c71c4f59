#pragma once

#include <ctime>
#include <optional>

#include "platform/storage/Files.h"
#include "rules/ExtraKind.h"
#include "rules/Wave.h"

namespace orlena {

/// The file in which a run of one extra kind rests until it is resumed.
class SuspendedRun {
public:
    SuspendedRun(platform::Files& files, const std::filesystem::path& saveDir, ExtraKind kind);

    /// Whether there is a file at all, sound or not.
    bool exists() const;
    /// None unless the file holds exactly one run, and that one could have rested.
    std::optional<ExtraRun> load() const;
    /// `run` stands at the wave that is to be played next.
    void save(const ExtraRun& run, int64_t ranking, std::time_t now) const;
    void remove() const;

private:
    platform::Files* files_;
    std::filesystem::path path_;
};

}  // namespace orlena
