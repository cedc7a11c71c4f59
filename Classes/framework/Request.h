#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/Reply.h"

namespace orlena {

struct Endpoint {
    std::string_view file;
    std::string_view tag;
};

namespace endpoint {
inline constexpr Endpoint setEntry{"setEntry.php", "UserEntry"};
inline constexpr Endpoint getEntry{"getEntry.php", "GetUserEntry"};
inline constexpr Endpoint login{"login.php", "UserEntry"};
inline constexpr Endpoint nameChange{"nameChange.php", "UserEntry"};
inline constexpr Endpoint getAlliance{"getAlliance.php", "GetRanking"};
inline constexpr Endpoint getSearchAlliance{"getSearchAlliance.php", "GetRanking"};
inline constexpr Endpoint getPlayerAlliance{"getPlayerAlliance.php", "GetAlliance"};
inline constexpr Endpoint setAlliance{"setAlliance.php", "SetAlliance"};
inline constexpr Endpoint delAlliance{"delAlliance.php", "SetAlliance"};
inline constexpr Endpoint withdrawalAlliance{"withdrawalAlliance.php", "WithdrawalAlliance"};
inline constexpr Endpoint changeAlliance{"changeAlliance.php", "changeAlliance"};
inline constexpr Endpoint getRanking{"getRanking.php", "GetRanking"};
inline constexpr Endpoint information{"information.php", "GetInformation"};
inline constexpr Endpoint getRankNumber{"getRankNumber.php", "GetRanking"};
inline constexpr Endpoint setRanking{"setRanking.php", "Ranking"};
inline constexpr Endpoint getAllRankNumber{"getAllRankNumber.php", "GetRanking"};
}  // namespace endpoint

/// A JSON object whose values are all strings, numbers included.
using RequestBody = std::map<std::string, std::string>;
using ReplyHandler = std::function<void(const Reply&)>;

struct Request {
    Endpoint endpoint;
    RequestBody body;
    /// May be empty.
    ReplyHandler onReply;
    /// The members by which the server knows who asks are added as it is sent, and it waits to be sent while
    /// the identity is being settled: see `Kavel::holdIdentity`.
    bool carriesIdentity = false;
};

}  // namespace orlena
