#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace orlena::server {

inline constexpr int schemaVersion = 2;

/// Every file that the server creates or upgrades carries this in its header ("ORLN"), so that it can tell
/// its own files from those of another program that happen to carry the same version.
inline constexpr std::int32_t applicationId = 0x4F524C4E;

/// What brings a database of each earlier version up to the next.
inline constexpr const char* upgrades[] = {
    "ALTER TABLE players ADD COLUMN previousCode TEXT;",
};

/// One of our tables with its columns in their order, as `pragma_table_info` names them.
struct TableShape {
    std::string_view name;
    std::string_view columns;  // separated by single spaces
};

/// The tables of each version. The servers before `applicationId` wrote files without it, and such a file is
/// known as ours by holding every table of its version with exactly these columns.
inline constexpr TableShape tablesOfVersion1[] = {
    {"players", "id credential code name"},
    {"scores", "id player board score waves"},
    {"bands", "board band players"},
    {"alliances", "id name comment password"},
    {"members", "id player alliance"},
    {"guesses", "id player alliance time"},
    {"news", "id date info"},
};
inline constexpr TableShape tablesOfVersion2[] = {
    {"players", "id credential code name previousCode"},
    {"scores", "id player board score waves"},
    {"bands", "board band players"},
    {"alliances", "id name comment password"},
    {"members", "id player alliance"},
    {"guesses", "id player alliance time"},
    {"news", "id date info"},
};
/// `tablesOfVersion[version - 1]`; the last is that of `schema`.
inline constexpr std::span<const TableShape> tablesOfVersion[] = {tablesOfVersion1, tablesOfVersion2};
static_assert(std::size(tablesOfVersion) == schemaVersion);
static_assert(std::size(upgrades) == schemaVersion - 1, "an upgrade from each earlier version");

/// The ids that clients hold (players, alliances) are never reused.
inline constexpr const char* schema = R"sql(
CREATE TABLE players (
    id           INTEGER PRIMARY KEY AUTOINCREMENT,
    credential   TEXT NOT NULL UNIQUE,  -- hashed, together with the registration stamp
    code         TEXT,                  -- hashed; that of the last login
    name         TEXT NOT NULL,
    previousCode TEXT                   -- hashed; that of the login before, which requests may still carry
) STRICT;

-- Each player's best run on each board. Of equal scores, the lower id came first.
CREATE TABLE scores (
    id     INTEGER PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    board  INTEGER NOT NULL,
    score  INTEGER NOT NULL,
    waves  INTEGER NOT NULL,
    UNIQUE (player, board)
) STRICT;
CREATE INDEX scores_in_order ON scores (board, score DESC);

-- How many scores lie in each band of 100 points, so that a rank is a short sum and not a count of every better
-- player. Scores are only ever added and deleted.
CREATE TABLE bands (
    board   INTEGER NOT NULL,
    band    INTEGER NOT NULL,
    players INTEGER NOT NULL,
    PRIMARY KEY (board, band)
) STRICT, WITHOUT ROWID;
CREATE TRIGGER score_added AFTER INSERT ON scores BEGIN
    INSERT INTO bands VALUES (new.board, new.score / 100, 1) ON CONFLICT DO UPDATE SET players = players + 1;
END;
CREATE TRIGGER score_deleted AFTER DELETE ON scores BEGIN
    UPDATE bands SET players = players - 1 WHERE board = old.board AND band = old.score / 100;
END;

CREATE TABLE alliances (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    name     TEXT NOT NULL,
    comment  TEXT NOT NULL,
    password TEXT NOT NULL  -- hashed; empty when anyone may join
) STRICT;

-- The member of longest standing, who has the lowest id, is the leader.
CREATE TABLE members (
    id       INTEGER PRIMARY KEY,
    player   INTEGER NOT NULL UNIQUE REFERENCES players ON DELETE CASCADE,
    alliance INTEGER NOT NULL REFERENCES alliances ON DELETE CASCADE
) STRICT;
CREATE INDEX members_by_alliance ON members (alliance);
CREATE TRIGGER last_member_left AFTER DELETE ON members BEGIN
    DELETE FROM alliances
    WHERE id = old.alliance AND NOT EXISTS (SELECT 1 FROM members WHERE alliance = old.alliance);
END;

CREATE VIEW alliance_details AS
SELECT id, name, comment, password != '' AS passkey,
       (SELECT count(*) FROM members WHERE alliance = alliances.id) AS vol,
       (SELECT player FROM members WHERE alliance = alliances.id ORDER BY members.id LIMIT 1) AS leader
FROM alliances;

-- Recent wrong alliance passwords.
CREATE TABLE guesses (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    player   INTEGER NOT NULL,
    alliance INTEGER NOT NULL,
    time     INTEGER NOT NULL DEFAULT (unixepoch())
) STRICT;

CREATE TABLE news (
    id   INTEGER PRIMARY KEY,
    date TEXT NOT NULL DEFAULT (date()),
    info TEXT NOT NULL
) STRICT;
)sql";

}  // namespace orlena::server
