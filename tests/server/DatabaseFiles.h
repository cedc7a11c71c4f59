#pragma once

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "server/Schema.h"

/// Database files as other programs, earlier servers and operators leave them.
namespace files {

inline std::string bytesOf(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

inline SQLite::Database open(const std::filesystem::path& file) {
    return {file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
}

/// What `connection` writes from now on stays in the -wal when it closes, as it does when a program is
/// killed.
inline void leaveInTheWal(SQLite::Database& connection) {
    connection.exec("PRAGMA journal_mode = WAL");
    sqlite3_db_config(connection.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

/// The columns of a table in their order, separated by spaces; empty when there is no such table.
inline std::string columnsOf(SQLite::Database& connection, std::string_view table) {
    SQLite::Statement query(connection, "SELECT name FROM pragma_table_info(?1) ORDER BY cid");
    query.bind(1, std::string(table));
    std::string columns;
    while (query.executeStep()) columns += (columns.empty() ? "" : " ") + query.getColumn(0).getString();
    return columns;
}

/// Makes `connection`'s file as a server before the stamp wrote it, at `version` and without the stamp: the
/// current tables, less what the version lacks.
inline void writeAsAnEarlierServer(SQLite::Database& connection, int version) {
    using namespace orlena::server;
    connection.exec("PRAGMA journal_mode = WAL");
    connection.exec(schema);
    const auto& earlier = tablesOfVersion[version - 1];
    for (const TableShape& table : tablesOfVersion[schemaVersion - 1]) {
        const auto kept = std::ranges::find(earlier, table.name, &TableShape::name);
        if (kept == earlier.end()) {
            connection.exec(fmt::format("DROP TABLE {}", table.name));
            continue;
        }
        const std::string keptColumns = fmt::format(" {} ", kept->columns);
        std::istringstream columns{std::string(table.columns)};
        for (std::string column; columns >> column;) {
            if (keptColumns.find(" " + column + " ") == std::string::npos)
                connection.exec(fmt::format("ALTER TABLE {} DROP COLUMN {}", table.name, column));
        }
    }
    connection.exec(fmt::format("PRAGMA user_version = {}", version));
}

}  // namespace files
