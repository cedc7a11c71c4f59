#pragma once

#include <string>
#include <vector>

#include "platform/storage/Files.h"
#include "rules/ExtraBoard.h"

namespace orlena {

/// A made-up player, with whom the tips show what a ranking looks like.
struct SamplePlayer {
    int no = 0;
    std::string name;
    int score = 0;
    int waves = 0;
};

/// The whole table, in file order. A lower number has a better score.
std::vector<SamplePlayer> loadSampleRanking(platform::Files& files);

/// Three different players, or as many as there are, the best first.
std::vector<SamplePlayer> rankSelect(const std::vector<SamplePlayer>& players, const RandomInt& random);

}  // namespace orlena
