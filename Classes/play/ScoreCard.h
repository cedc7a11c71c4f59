#pragma once

#include "framework/Engine.h"
#include "rules/Wave.h"

// The cards on which the extra mode adds things up.

namespace orlena {

/// The server's word on a score.
struct Standing {
    /// 0 until the server has answered.
    std::int64_t rankNo = 0;
    /// The score of the next rank up.
    std::int64_t nextRankScore = 0;
};

/// How a cleared wave's points come about. `score` is the run's, with those points in it.
NodePtr waveCard(const WaveClear& wave, std::int64_t score, const Standing& standing);

/// A finished run, set against the player's earlier ones.
struct RunSummary {
    ExtraRun run;
    std::int64_t rank = 0;
    std::int64_t bestScore = 0;
    int localRank = 0;
    bool mostWaves = false;
    bool highestScore = false;
};
NodePtr runCard(const RunSummary& summary);

/// A multiplier in large digits, with its decimal point at `point`.
void addMultiplier(Node& card, float multiplier, Vec2 point);

}  // namespace orlena
