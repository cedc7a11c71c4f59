/*
 * Keeps each player's best score on each board and works out ranks from it. The endpoints check
 * the board and the numbers first, then query `scores`; `playersAhead` also reads `bands`, which
 * the schema's triggers keep in step as rows are inserted and deleted. A rank counts strictly
 * better scores of other players, so equal scores share one.
 */
#include <algorithm>
#include <array>

#include "server/Endpoints.h"

namespace orlena::server {
namespace {

/// The serials: size, difficult and special, a digit each.
constexpr std::array boards{300, 301, 310, 311, 400, 401, 410, 411, 500, 501,
                            510, 511, 600, 601, 610, 611, 700, 701, 710, 711};
constexpr std::int64_t highestScore = 999'999'999;
constexpr std::int64_t mostWaves = 999'999;

std::int64_t requestedBoard(const Fields& fields) {
    const std::int64_t board = fields.number("serial");
    // The binary search needs `boards` in ascending order; a serial added out of order could be
    // refused.
    if (!std::ranges::binary_search(boards, board))
        throw Refusal(Status::badRequest, "serial names no board");
    return board;
}

/// How many other players have a better score: those in higher bands and those higher in the same band, less
/// the player's own.
std::int64_t playersAhead(Call& call, std::int64_t board, std::int64_t score) {
    // For a score of 1234, the first part sums the bands above 12, that is scores from 1300 up,
    // and the second counts those from 1235 to 1299 one by one. The third takes off 1 if the
    // player's own stored score is above 1234.
    constexpr const char* query = R"sql(
        SELECT (SELECT coalesce(sum(players), 0) FROM bands WHERE board = ?1 AND band > ?2 / 100)
             + (SELECT count(*) FROM scores WHERE board = ?1 AND score > ?2 AND score < (?2 / 100 + 1) * 100)
             - (SELECT count(*) FROM scores WHERE board = ?1 AND score > ?2 AND player = ?3))sql";
    return call.database.number(query, board, score, call.player).value_or(0);
}

}  // namespace

Json setRanking(Call& call) {
    const std::int64_t board = requestedBoard(call.fields);
    const std::int64_t score = call.fields.number("score", highestScore);
    const std::int64_t waves = call.fields.number("waves", mostWaves);
    // The delete must come first. With 500 stored, a 700 removes the row and the insert replaces
    // it; a 500 or less leaves the row, and the insert then does nothing because player and board
    // are unique. An update in place would fire neither trigger and leave `bands` wrong.
    call.database.run("DELETE FROM scores WHERE player = ?1 AND board = ?2 AND score < ?3", call.player,
                      board, score);
    call.database.run(
        "INSERT INTO scores (player, board, score, waves) VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO NOTHING",
        call.player, board, score, waves);
    return object();
}

Json getRanking(Call& call) {
    constexpr const char* query = R"sql(
        SELECT player, name, score, waves FROM scores JOIN players ON players.id = player
        WHERE board = ?1 ORDER BY score DESC, scores.id LIMIT ?2)sql";
    return call.database.rows(query, requestedBoard(call.fields), longestList);
}

Json getRankNumber(Call& call) {
    const std::int64_t board = requestedBoard(call.fields);
    const std::int64_t score = call.fields.number("score", highestScore);
    // The lowest better score of another player, or 0 in the reply when there is none. With others
    // at 900 and 800, a score of 800 gets rank 2 and next 900.
    const auto next = call.database.number(
        "SELECT score FROM scores WHERE board = ?1 AND score > ?2 AND player != ?3 ORDER BY score LIMIT 1",
        board, score, call.player);
    return object(
        {{"rank", number(playersAhead(call, board, score) + 1)}, {"next", number(next.value_or(0))}});
}

Json getAllRankNumber(Call& call) {
    picojson::object counts;
    for (const int board : boards) {
        const std::string serial = std::to_string(board);
        // The request must hold a score under every serial, since one missing refuses the whole
        // call. The result is the count ahead, without the 1 that `getRankNumber` adds.
        counts[serial] = number(playersAhead(call, board, call.fields.number(serial, highestScore)));
    }
    return object(std::move(counts));
}

}  // namespace orlena::server
