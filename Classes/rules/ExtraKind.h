#pragma once

#include <array>
#include <string>

namespace orlena {

/// One of the extra mode's twenty competitions. Each has its own limits, records and ranking.
struct ExtraKind {
    static constexpr int smallestSize = 3;
    static constexpr int largestSize = 7;
    static constexpr int count = 4 * (largestSize - smallestSize + 1);

    int size = smallestSize;
    int difficult = 0;  ///< 0 or 1
    int special = 0;    ///< 0 or 1

    /// Its name in files and on the server, such as "500".
    std::string serial() const {
        return std::to_string(size) + std::to_string(difficult) + std::to_string(special);
    }
    /// Its place in `allExtraKinds`.
    constexpr int index() const { return 4 * (size - smallestSize) + 2 * difficult + special; }
    /// The tile set and background of its boards.
    constexpr int map() const { return size - 2; }

    bool operator==(const ExtraKind&) const = default;
};

inline constexpr std::array<ExtraKind, ExtraKind::count> allExtraKinds = [] {
    std::array<ExtraKind, ExtraKind::count> kinds;
    for (int i = 0; i < ExtraKind::count; ++i) kinds[i] = {ExtraKind::smallestSize + i / 4, i / 2 % 2, i % 2};
    return kinds;
}();

}  // namespace orlena
