/*
 * Reads the text index of a cue sheet and works out where each sound lies on disk. The index is a
 * signature line, one line for each cue and a blank line. Sounds are stored back to back in the
 * order of the entries, so only sizes are listed and `load` adds them up into offsets.
 */
#include "platform/audio/CueSheet.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

constexpr std::string_view signature = "orlena-cues 1";
constexpr std::int64_t longestSound = std::int64_t{sampleRate} * 3600;

std::optional<CueSheet::Entry> parseEntry(const std::string& line) {
    CueSheet::Entry entry;
    auto& [info, clip] = entry;
    std::int64_t loopStart = 0;
    if (!(std::istringstream(line) >> info.number >> info.name >> clip.frames >> loopStart >> clip.size))
        return {};
    // The upper limit on frames also keeps the multiplication by 1000 below well within 64 bits.
    if (clip.frames <= 0 || clip.frames > longestSound || loopStart >= clip.frames || clip.size <= 0)
        return {};

    // A negative loop start marks a sound that plays once.
    info.loops = loopStart >= 0;
    if (info.loops) clip.loopStart = loopStart;
    // For a loop only the repeated stretch counts: 96000 frames that loop from 48000 give 1000 ms.
    info.lengthMs = (clip.frames - clip.loopStart.value_or(0)) * 1000 / sampleRate;
    return entry;
}

}  // namespace

std::optional<CueSheet> CueSheet::load(const std::filesystem::path& sheet,
                                       const std::optional<std::filesystem::path>& waveBank) {
    std::ifstream index(sheet, std::ios::binary);
    std::string line;
    if (!std::getline(index, line) || line != signature) return {};

    CueSheet result;
    while (std::getline(index, line) && !line.empty()) {
        auto entry = parseEntry(line);
        if (!entry) return {};
        result.entries_.push_back(std::move(*entry));
    }

    const std::filesystem::path sounds = waveBank.value_or(sheet);
    std::error_code error;
    const auto end = static_cast<std::int64_t>(std::filesystem::file_size(sounds, error));
    // Reaching the end of the file without the blank line leaves the stream failed, so a cut index
    // is refused here.
    if (!index || error) return {};

    // Without a wave bank the first sound begins right after the blank line, where reading
    // stopped.
    std::int64_t offset = waveBank ? 0 : std::streamoff(index.tellg());
    for (auto& [info, clip] : result.entries_) {
        // Compared with what is left rather than added to the offset, so a huge size cannot
        // overflow.
        if (clip.size > end - offset) return {};
        clip.file = sounds;
        clip.offset = offset;
        offset += clip.size;
    }
    return result;
}

const CueSheet::Entry* CueSheet::find(int number) const {
    const auto found =
        std::ranges::find(entries_, number, [](const Entry& entry) { return entry.info.number; });
    return found == entries_.end() ? nullptr : &*found;
}

const CueSheet::Entry* CueSheet::find(std::string_view name) const {
    const auto found =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.info.name == name; });
    return found == entries_.end() ? nullptr : &*found;
}

}  // namespace platform
