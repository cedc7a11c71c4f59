#include "server/Endpoints.h"
#include "server/Hashes.h"

namespace orlena::server {
namespace {

constexpr std::size_t passLength = 40;
constexpr std::size_t stampLength = 14;
constexpr std::size_t codeLength = 16;

std::string hashedCredential(const Fields& fields) {
    return hashToken(fields.token("entry", stampLength) + fields.token("pass", passLength));
}

std::string hashedCode(const Fields& fields) {
    return hashToken(fields.token("code", codeLength));
}

std::optional<std::int64_t> ownerOfCredential(Call& call) {
    return call.database.number("SELECT id FROM players WHERE credential = ?1",
                                hashedCredential(call.fields));
}

}  // namespace

std::int64_t authenticate(Call& call) {
    // The login before the last too, since a client need not wait for the requests under way to log in again.
    const auto player =
        call.database.number("SELECT id FROM players WHERE id = ?1 AND ?2 IN (code, previousCode)",
                             call.fields.number("playerID"), hashedCode(call.fields));
    if (!player) throw Refusal(Status::forbidden, "not the code of this player's last two logins");
    return *player;
}

Json setEntry(Call& call) {
    const std::string& name = call.fields.text("name", 1, longestName);
    if (!ownerOfCredential(call)) {
        call.database.run("INSERT INTO players (credential, name) VALUES (?1, ?2)",
                          hashedCredential(call.fields), name);
    }
    return object();
}

Json getEntry(Call& call) {
    const auto player = ownerOfCredential(call);
    return player ? object({{"id", number(*player)}}) : Json();
}

Json login(Call& call) {
    const std::string code = hashedCode(call.fields);
    const auto player = ownerOfCredential(call);
    // Distinct from every other refusal, so that an installation which the server has lost, with its
    // database say, can tell and register again.
    if (!player) throw Refusal(Status::gone, "unknown credential");
    call.database.run(
        "UPDATE players SET previousCode = iif(code = ?2, previousCode, code), code = ?2 WHERE id = ?1",
        *player, code);
    return object({{"id", number(*player)}});
}

Json nameChange(Call& call) {
    call.database.run("UPDATE players SET name = ?2 WHERE id = ?1", call.player,
                      call.fields.text("cName", 1, longestName));
    return object();
}

}  // namespace orlena::server
