/*
 * Answers the game's requests to list, found, join, leave and delete alliances. Membership is rows
 * of the members table, and joining or founding goes through one helper that removes the player's
 * old row before it adds the new one. Password hashing and checking run outside the transaction,
 * which commits what came before and lets other requests change the data meanwhile, so whatever
 * was read earlier must be read again afterwards.
 */
#include <limits>

#include "server/Endpoints.h"
#include "server/Hashes.h"

namespace orlena::server {
namespace {

constexpr int mostMembers = 30;
constexpr int longestComment = 24;
constexpr int longestPassword = 4;
constexpr int crestCount = 6;

// Anyone can register more players, so the alliance needs a limit of its own.
constexpr int guessesPerPlayer = 5;
constexpr int guessesPerAlliance = 20;
constexpr int guessMemorySeconds = 15 * 60;

// The numbers go out as they are in the reply to a change of alliance, so renumbering them changes
// what the client reads.
enum class Joining { full = 0, wrongPassword = 1, joined = 2 };

/// The newest alliances among a range of ids, as rows of the game's list.
Json listAlliances(Call& call, std::int64_t firstId, std::int64_t lastId) {
    // The icon follows from the id and cycles through the crests: with six of them, id 6 gets 6
    // and id 7 gets 1 again.
    constexpr const char* query = R"sql(
        SELECT id, name, comment, passkey, vol, (id - 1) % ?3 + 1 AS icon,
               (SELECT name FROM players WHERE players.id = leader) AS owner
        FROM alliance_details WHERE id BETWEEN ?1 AND ?2 ORDER BY id DESC LIMIT ?4)sql";
    return call.database.rows(query, firstId, lastId, crestCount, longestList);
}

template <class T>
T ofExistingAlliance(const std::optional<T>& found) {
    // Also refuses where the row exists but the column is NULL, since the queries give none for
    // both.
    if (!found) throw Refusal(Status::notFound, "no such alliance");
    return *found;
}

bool isMember(Call& call, std::int64_t alliance) {
    // A player without a row yields none, which equals no id, so the answer is then false.
    return call.database.number("SELECT alliance FROM members WHERE player = ?1", call.player) == alliance;
}

void leave(Call& call) {
    call.database.run("DELETE FROM members WHERE player = ?1", call.player);
}

void moveTo(Call& call, std::int64_t alliance) {
    leave(call);
    call.database.run("INSERT INTO members (player, alliance) VALUES (?1, ?2)", call.player, alliance);
}

// Each attempt on an alliance with a password is recorded before it is checked. Only a right one
// takes its record back; earlier wrong ones go on counting until they expire.
bool passwordOpens(Call& call, std::int64_t alliance, const std::string& password) {
    Transaction& database = call.database;
    const std::string hash =
        ofExistingAlliance(database.text("SELECT password FROM alliances WHERE id = ?1", alliance));
    if (hash.empty()) return true;

    database.run("DELETE FROM guesses WHERE time <= unixepoch() - ?1", guessMemorySeconds);
    // With five recorded guesses the sixth is refused before its password is looked at, even if it
    // is right.
    if (database.number("SELECT count(*) FROM guesses WHERE player = ?1", call.player) >= guessesPerPlayer ||
        database.number("SELECT count(*) FROM guesses WHERE alliance = ?1", alliance) >= guessesPerAlliance) {
        throw Refusal(Status::tooManyRequests, "too many wrong passwords; try again later");
    }
    // A guess counts as wrong until it proves right, or many sent at once would all slip under the limit.
    const std::int64_t guess =
        database.insert("INSERT INTO guesses (player, alliance) VALUES (?1, ?2)", call.player, alliance);
    // Going outside commits the new guess, so requests that run during the check already count it.
    if (!database.outside([&] { return passwordMatches(hash, password); })) return false;
    database.run("DELETE FROM guesses WHERE id = ?1", guess);
    return true;
}

// A player who is already a member needs no password and uses up no guess.
Joining join(Call& call, std::int64_t alliance, const std::string& password) {
    if (!isMember(call, alliance) && !passwordOpens(call, alliance, password)) return Joining::wrongPassword;
    // Other requests ran while the password was checked, so the members are looked at only now.
    if (isMember(call, alliance)) return Joining::joined;
    const auto members = call.database.number("SELECT vol FROM alliance_details WHERE id = ?1", alliance);
    // The count and the move share one transaction, so no other request can take the last place
    // between them: at 29 the player gets in, at 30 not. An alliance deleted during the password
    // check is refused here as not found.
    if (ofExistingAlliance(members) >= mostMembers) return Joining::full;
    moveTo(call, alliance);
    return Joining::joined;
}

}  // namespace

Json getAlliance(Call& call) {
    return listAlliances(call, 1, std::numeric_limits<std::int64_t>::max());
}

Json getSearchAlliance(Call& call) {
    // A range of one id, so an unknown alliance gives an empty list, not a refusal.
    const std::int64_t alliance = call.fields.number("id");
    return listAlliances(call, alliance, alliance);
}

Json getPlayerAlliance(Call& call) {
    constexpr const char* query = R"sql(
        SELECT id AS alliance, leader AS author, name, comment, vol, passkey
        FROM alliance_details WHERE id = (SELECT alliance FROM members WHERE player = ?1))sql";
    Json own = call.database.rows(query, call.player);
    auto& rows = own.get<picojson::array>();
    // A player without an alliance still gets one row, with alliance 0 and author -1. It is added
    // through a reference into the reply itself.
    if (rows.empty()) rows.push_back(object({{"alliance", number(0)}, {"author", number(-1)}}));
    return own;
}

Json setAlliance(Call& call) {
    const std::string& name = call.fields.text("name", 1, longestName);
    const std::string& comment = call.fields.text("comment", 1, longestComment);
    const std::string& password = call.fields.text("pass", 0, longestPassword);
    // Hashed before the first write, so that the new alliance and its founder's membership are not
    // split by a commit. An empty password is stored unhashed, which is what lets anyone join
    // without a guess.
    const std::string hash =
        password.empty() ? "" : call.database.outside([&] { return hashPassword(password); });
    const std::int64_t alliance = call.database.insert(
        "INSERT INTO alliances (name, comment, password) VALUES (?1, ?2, ?3)", name, comment, hash);
    moveTo(call, alliance);
    return object({{"alliance", number(alliance)}});
}

Json delAlliance(Call& call) {
    const std::int64_t alliance = call.fields.number("alliance");
    const auto leader = call.database.number("SELECT leader FROM alliance_details WHERE id = ?1", alliance);
    // A missing alliance is refused as not found before the leader is compared with the player.
    if (ofExistingAlliance(leader) != call.player)
        throw Refusal(Status::forbidden, "not this alliance's leader");
    call.database.run("DELETE FROM alliances WHERE id = ?1", alliance);
    return object();
}

Json withdrawalAlliance(Call& call) {
    // Leaving deletes the player's row whatever alliance it names, so a request that names another
    // one must stop here.
    if (!isMember(call, call.fields.number("alliance")))
        throw Refusal(Status::conflict, "not in this alliance");
    leave(call);
    return object();
}

Json changeAlliance(Call& call) {
    const Joining outcome =
        join(call, call.fields.number("alliance"), call.fields.text("pass", 0, longestPassword));
    return object({{"success", number(static_cast<int>(outcome))}});
}

}  // namespace orlena::server
