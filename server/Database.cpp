#include "server/Database.h"

#include <fmt/core.h>

#include <iterator>

#include "server/Schema.h"

namespace orlena::server {
namespace {

constexpr int busyTimeoutMs = 2000;

}  // namespace

Database::Database(const std::filesystem::path& file) try
    : connection_(std::filesystem::absolute(file).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                  busyTimeoutMs) {
    int version = connection_.execAndGet("PRAGMA user_version").getInt();
    if (version < 0 || version > schemaVersion) throw std::runtime_error("it is from another version");
    connection_.exec("PRAGMA journal_mode = WAL");
    if (version == 0) {
        connection_.exec(fmt::format("BEGIN; {} PRAGMA user_version = {}; COMMIT", schema, schemaVersion));
        version = schemaVersion;
    }
    static_assert(std::size(upgrades) == schemaVersion - 1, "an upgrade from each earlier version");
    for (; version < schemaVersion; ++version) {
        connection_.exec(
            fmt::format("BEGIN; {} PRAGMA user_version = {}; COMMIT", upgrades[version - 1], version + 1));
    }
    connection_.exec("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("cannot open the database {}: {}", file.string(), error.what()));
}

Transaction::Transaction(Database& database)
    : connection_(database.connection_), lock_(database.mutex_, std::defer_lock) {
    begin();
}

void Transaction::begin() {
    lock_.lock();
    // Immediate, so that it waits for an operator's edit to end instead of failing half-way.
    open_.emplace(connection_, SQLite::TransactionBehavior::IMMEDIATE);
}

void Transaction::commit() {
    open_.value().commit();
    open_.reset();
    lock_.unlock();
}

bool Transaction::hasValue(SQLite::Statement& query) {
    return query.executeStep() && !query.isColumnNull(0);
}

Json Transaction::toJson(SQLite::Statement query) {
    picojson::array rows;
    while (query.executeStep()) {
        picojson::object row;
        for (int index = 0; index < query.getColumnCount(); ++index) {
            const SQLite::Column column = query.getColumn(index);
            row[column.getName()] =
                column.isInteger() ? server::number(column.getInt64()) : Json(column.getString());
        }
        rows.emplace_back(std::move(row));
    }
    return Json(std::move(rows));
}

}  // namespace orlena::server
