/*
 * Loads the sample players and draws up to three of them by number for a podium.
 */
#include "data/SampleRanking.h"

#include <set>

#include "data/Rows.h"

namespace orlena {

std::vector<SamplePlayer> loadSampleRanking(platform::Files& files) {
    return readRows(files.table("res/extra/world/score.plist"), [](const platform::Value& row) {
        return SamplePlayer{.no = row["no"].asInt(),
                            .name = row["name"].asString(),
                            .score = row["score"].asInt(),
                            .waves = row["waves"].asInt()};
    });
}

std::vector<SamplePlayer> rankSelect(const std::vector<SamplePlayer>& players, const RandomInt& random) {
    constexpr std::size_t podiumSize = 3;
    // The set drops repeats and sorts: draws of 5, 2, 5 and 9 leave 2, 5 and 9, which is best
    // first because lower numbers score better.
    std::set<int> drawn;
    while (drawn.size() < std::min(podiumSize, players.size())) {
        drawn.insert(random(1, static_cast<int>(players.size())));
    }

    std::vector<SamplePlayer> podium;
    for (const int no : drawn) {
        // The draw is a number, not a position; one that the table lacks yields an empty player.
        const auto* player = findLast(players, [no](const SamplePlayer& entry) { return entry.no == no; });
        podium.push_back(player ? *player : SamplePlayer{});
    }
    return podium;
}

}  // namespace orlena
