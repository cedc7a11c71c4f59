#include "server/Database.h"

#include <fmt/core.h>

#include <sqlite3.h>

#include <chrono>
#include <iterator>
#include <thread>

#include "server/Schema.h"

namespace orlena::server {
namespace {

constexpr std::chrono::milliseconds busyTimeout{2000};

/// The switch finds the file busy at once, while another connection opens it, without waiting as every
/// other statement does. So it is tried again until the same time-out is up.
void useWriteAheadLog(SQLite::Database& connection) {
    const auto due = std::chrono::steady_clock::now() + busyTimeout;
    for (;;) {
        try {
            connection.exec("PRAGMA journal_mode = WAL");
            return;
        } catch (const SQLite::Exception& error) {
            if (error.getErrorCode() != SQLITE_BUSY || std::chrono::steady_clock::now() >= due) throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file) try
    : connection_(std::filesystem::absolute(file).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                  static_cast<int>(busyTimeout.count())) {
    // SQLite falls back to reading when the file may not be written, and every write would then fail.
    if (sqlite3_db_readonly(connection_.getHandle(), "main") == 1)
        throw std::runtime_error("it is read-only");
    const auto checkedVersion = [this] {
        // In one statement, so that both are read at one moment even while another server sets the file up.
        SQLite::Statement query(
            connection_,
            "SELECT user_version, (SELECT count(*) FROM sqlite_schema) FROM pragma_user_version");
        query.executeStep();
        const int found = query.getColumn(0).getInt();
        if (found < 0 || found > schemaVersion) throw std::runtime_error("it is from another version");
        // Ours carry a version from the start; a file without one is ours only while it holds nothing.
        if (found == 0 && query.getColumn(1).getInt() > 0)
            throw std::runtime_error("it holds another program's data");
        return found;
    };
    // A file that is not ours is refused before anything in it changes.
    checkedVersion();
    useWriteAheadLog(connection_);
    // Read again under the write lock, so that of two servers that open one file at once only the first
    // creates or upgrades it, and the other finds it done.
    SQLite::Transaction setUp(connection_, SQLite::TransactionBehavior::IMMEDIATE);
    const int found = checkedVersion();
    if (found == 0) connection_.exec(schema);
    static_assert(std::size(upgrades) == schemaVersion - 1, "an upgrade from each earlier version");
    for (int version = found == 0 ? schemaVersion : found; version < schemaVersion; ++version)
        connection_.exec(upgrades[version - 1]);
    if (found != schemaVersion) connection_.exec(fmt::format("PRAGMA user_version = {}", schemaVersion));
    setUp.commit();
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
