#include "server/Database.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <iterator>
#include <thread>

#include "server/Schema.h"

namespace orlena::server {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds busyTimeout{2000};

/// The switch finds the file busy at once, while another connection opens it, without waiting as every
/// other statement does. So it is tried again until the same time-out is up.
void useWriteAheadLog(SQLite::Database& connection) {
    const auto due = std::chrono::steady_clock::now() + busyTimeout;
    for (;;) {
        try {
            // SQLite keeps the old mode, without an error, where it cannot make the `-wal`.
            if (connection.execAndGet("PRAGMA journal_mode = WAL").getString() != "wal")
                throw SQLite::Exception("cannot switch to a write-ahead log", SQLITE_CANTOPEN);
            return;
        } catch (const SQLite::Exception& error) {
            if (error.getErrorCode() != SQLITE_BUSY || std::chrono::steady_clock::now() >= due) throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void checkpointOnClose(SQLite::Database& connection, bool checkpoint) {
    sqlite3_db_config(connection.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

/// Closing the last connection writes what the `-wal` holds into the file and deletes the `-wal`. Until the
/// file is known to be ours, a `-wal` that was there is left as it is. Where there was none, the one that
/// reading makes stays empty, and closing removes it again.
SQLite::Database openLeavingTheWal(const fs::path& file) {
    const bool hasWal = fs::exists(file.string() + "-wal");
    SQLite::Database connection(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                static_cast<int>(busyTimeout.count()));
    if (hasWal) checkpointOnClose(connection, false);
    return connection;
}

/// Whether the file holds each table of that version of ours with exactly its columns. Other tables, views
/// and indexes beside them are the operator's own.
bool holdsTablesOf(SQLite::Database& connection, int version) {
    SQLite::Statement columns(
        connection,
        "SELECT column.name FROM sqlite_schema AS object, pragma_table_info(object.name) "
        "AS column WHERE object.type = 'table' AND object.name = ?1 ORDER BY column.cid");
    for (const TableShape& table : tablesOfVersion[version - 1]) {
        columns.reset();
        columns.bind(1, std::string(table.name));
        std::string found;
        while (columns.executeStep()) found += (found.empty() ? "" : " ") + columns.getColumn(0).getString();
        if (found != table.columns) return false;
    }
    return true;
}

struct Found {
    int version = 0;
    bool stamped = false;
};

/// What version of ours the file is; throws when it is not ours or of a later version. It only reads.
Found ourVersionOf(SQLite::Database& connection) {
    SQLite::Statement query(connection,
                            "SELECT application_id, user_version, (SELECT count(*) FROM sqlite_schema) "
                            "FROM pragma_application_id, pragma_user_version");
    query.executeStep();
    const Found found{.version = query.getColumn(1).getInt(),
                      .stamped = query.getColumn(0).getInt() == applicationId};
    const bool holdsAnything = query.getColumn(2).getInt() > 0;
    const std::runtime_error anothersData("it holds another program's data");
    if (found.stamped) {
        if (found.version < 0 || found.version > schemaVersion)
            throw std::runtime_error("it is from another version");
    } else if (query.getColumn(0).getInt() != 0) {
        throw anothersData;
    }
    // A new file holds nothing. Ours carry a version from the start.
    if (found.version == 0) {
        if (holdsAnything) throw anothersData;
    } else if (!found.stamped) {
        // Written before the stamp: ours only if it has the tables of its version.
        if (found.version < 1 || found.version > schemaVersion || !holdsTablesOf(connection, found.version))
            throw anothersData;
    }
    return found;
}

/// Reads the file as a whole, so that it is judged at one moment even while another server upgrades it.
void judge(SQLite::Database& connection) {
    SQLite::Transaction snapshot(connection, SQLite::TransactionBehavior::DEFERRED);
    ourVersionOf(connection);
    snapshot.commit();
}

/// A change that another program left cut off beside its journal would be undone by the first read, even
/// in a file that is then refused. A connection that may not write refuses to read it instead.
void judgeBesideAJournal(const fs::path& file) {
    SQLite::Database reading(file.string(), SQLite::OPEN_READONLY, static_cast<int>(busyTimeout.count()));
    try {
        judge(reading);
    } catch (const SQLite::Exception& error) {
        if (error.getExtendedErrorCode() == SQLITE_READONLY_ROLLBACK)
            throw std::runtime_error(
                "it holds a change that was cut off, which the program that made it must undo first");
        throw;
    }
}

/// SQLite says only that it cannot open or write the file. This names the cause, where it is one of these.
std::optional<std::string> causeOf(const fs::path& file) {
    std::error_code ignored;
    if (fs::is_directory(file, ignored)) return "it is a folder";
    const fs::path folder = file.parent_path();
    if (!fs::is_directory(folder, ignored)) return fmt::format("its folder {} is missing", folder.string());
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return fmt::format(
            "its folder {} may not be written, and the server keeps the -wal and -shm files there",
            folder.string());
    for (const char* companion : {"-wal", "-shm"}) {
        const std::string path = file.string() + companion;
        if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), R_OK | W_OK) != 0)
            return fmt::format("the {} beside it may not be written", companion);
    }
    return std::nullopt;
}

std::string reasonFor(const std::exception& error, const fs::path& file) {
    const auto* failure = dynamic_cast<const SQLite::Exception*>(&error);
    const int code = failure ? failure->getErrorCode() & 0xFF : SQLITE_OK;
    if (code == SQLITE_CANTOPEN || code == SQLITE_READONLY) {
        if (auto cause = causeOf(file)) return *cause;
    }
    return error.what();
}

}  // namespace

Database::Database(const fs::path& file) try
    : file_(fs::absolute(file)), connection_(openLeavingTheWal(file_)) {
    // SQLite falls back to reading when the file may not be written, and every write would then fail.
    if (sqlite3_db_readonly(connection_.getHandle(), "main") == 1)
        throw std::runtime_error("it is read-only");
    if (fs::exists(file_.string() + "-journal")) {
        judgeBesideAJournal(file_);
    } else {
        judge(connection_);
    }
    useWriteAheadLog(connection_);
    // Judged again under the write lock, so that of two servers that open one file at once only the first
    // creates or upgrades it, and the other finds it done.
    SQLite::Transaction setUp(connection_, SQLite::TransactionBehavior::IMMEDIATE);
    const Found found = ourVersionOf(connection_);
    if (found.version == 0) connection_.exec(schema);
    for (int version = found.version == 0 ? schemaVersion : found.version; version < schemaVersion; ++version)
        connection_.exec(upgrades[version - 1]);
    if (found.version != schemaVersion)
        connection_.exec(fmt::format("PRAGMA user_version = {}", schemaVersion));
    if (!found.stamped) connection_.exec(fmt::format("PRAGMA application_id = {}", applicationId));
    setUp.commit();
    checkpointOnClose(connection_, true);
    connection_.exec(fmt::format(
        "PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA journal_size_limit = {}", walSizeLimit));

    // SQLite compares the path with the file that it holds, and so the path is known to name it.
    const auto opened = identityOf(file_);
    wal_ = identityOf(file_.string() + "-wal");
    shm_ = identityOf(file_.string() + "-shm");
    int moved = 0;
    if (!opened ||
        sqlite3_file_control(connection_.getHandle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK ||
        moved != 0) {
        keepTheWalFromThePath();
        throw FileLost("it was removed or replaced while it was opened");
    }
    opened_ = *opened;
} catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("cannot open the database {}: {}", file.string(), reasonFor(error, fs::absolute(file))));
}

Database::~Database() {
    // Every request is over, also one that wrote after the loss was found.
    if (lost_) keepTheWalFromThePath();
}

std::optional<Database::Identity> Database::identityOf(const std::string& path) {
    struct stat named {};
    if (stat(path.c_str(), &named) != 0) return std::nullopt;
    return Identity{.device = named.st_dev, .inode = named.st_ino};
}

void Database::requireStillAtItsPath() {
    if (!lost_ && identityOf(file_) == opened_) return;
    if (!lost_.exchange(true)) {
        // At once, so that the file is whole even if the server is killed before it stops.
        const std::scoped_lock lock(mutex_);
        emptyTheWal();
    }
    throw FileLost(
        fmt::format("the database file {} was removed or replaced while the server ran", file_.string()));
}

bool Database::emptyTheWal() {
    // SQLite neither checkpoints nor deletes the -wal of a file that has moved when it closes, and whatever
    // the path names next would take that -wal for its own.
    return sqlite3_wal_checkpoint_v2(connection_.getHandle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                     nullptr) == SQLITE_OK;
}

void Database::keepTheWalFromThePath() {
    const bool emptied = emptyTheWal();
    const std::string wal = file_.string() + "-wal";
    const bool walAtPath = wal_ && identityOf(wal) == wal_;
    // The first name free, linked so that no other is replaced, or the one that another server on the file
    // gave it first.
    std::string kept;
    for (int number = 1; wal_ && !emptied && kept.empty(); ++number) {
        const std::string name = fmt::format("{}-kept-{}", wal, number);
        const bool free = !fs::exists(name);
        if (free && (!walAtPath || (link(wal.c_str(), name.c_str()) != 0 && errno != EEXIST))) break;
        if (identityOf(name) == wal_) kept = name;
    }
    // Gone from the path, even emptied, since a server that starts there would share them with any other
    // that still has the lost file open.
    if (walAtPath && (emptied || !kept.empty())) {
        unlink(wal.c_str());
        const std::string shm = file_.string() + "-shm";
        if (shm_ && identityOf(shm) == shm_) unlink(shm.c_str());
    }
    if (emptied) return;

    if (!kept.empty()) {
        fmt::print(
            stderr,
            "[server] a reader held the file, so its last changes are in {}: it belongs to no other "
            "file, and if the file was moved, put it beside it as its -wal once the reader has let go\n",
            kept);
    } else if (walAtPath) {
        fmt::print(stderr, "[server] a reader held the file, so its last changes are only in {}\n", wal);
    } else {
        fmt::print(stderr, "[server] a reader held the file, so its last changes are lost\n");
    }
}

Transaction::Transaction(Database& database)
    : database_(database), connection_(database.connection_), lock_(database.mutex_, std::defer_lock) {
    begin();
}

void Transaction::begin() {
    database_.requireStillAtItsPath();
    lock_.lock();
    // Immediate, so that it waits for an operator's edit to end instead of failing half-way.
    open_.emplace(connection_, SQLite::TransactionBehavior::IMMEDIATE);
}

void Transaction::commit() {
    open_.value().commit();
    open_.reset();
    lock_.unlock();
    // The path may have been taken from the file while this transaction wrote to it.
    database_.requireStillAtItsPath();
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
