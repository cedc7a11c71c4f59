#pragma once

#include <cstdint>

#include "server/Database.h"
#include "server/Fields.h"
#include "server/Json.h"
#include "server/Refusal.h"

namespace orlena::server {

/// One request, as an endpoint sees it. An endpoint gives the reply or throws a `Refusal`.
struct Call {
    const Fields& fields;
    Transaction& database;
    /// Who is asking, already checked against the last two logins; 0 for registration and the login itself.
    std::int64_t player = 0;
};

/// In characters, as in the game's boxes for the name of a player or an alliance.
inline constexpr int longestName = 12;
inline constexpr int longestList = 100;

// Players.cpp
std::int64_t authenticate(Call& call);
Json setEntry(Call& call);
Json getEntry(Call& call);
Json login(Call& call);
Json nameChange(Call& call);

// Rankings.cpp
Json setRanking(Call& call);
Json getRanking(Call& call);
Json getRankNumber(Call& call);
Json getAllRankNumber(Call& call);

// Alliances.cpp
Json getAlliance(Call& call);
Json getSearchAlliance(Call& call);
Json getPlayerAlliance(Call& call);
Json setAlliance(Call& call);
Json delAlliance(Call& call);
Json withdrawalAlliance(Call& call);
Json changeAlliance(Call& call);

// News.cpp
Json information(Call& call);

}  // namespace orlena::server
