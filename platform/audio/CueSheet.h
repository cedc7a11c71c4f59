#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/audio/Clip.h"
#include "platform/audio/Cue.h"

namespace platform {

/// The index of a cue sheet, whose format docs/sound.md describes. The sounds stay on disk.
class CueSheet {
public:
    struct Entry {
        CueInfo info;
        Clip clip;
    };

    /// None if a file is missing or the index is damaged. Without a `waveBank` the sounds follow the index.
    static std::optional<CueSheet> load(const std::filesystem::path& sheet,
                                        const std::optional<std::filesystem::path>& waveBank = {});

    const Entry* find(int number) const;
    const Entry* find(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace platform
