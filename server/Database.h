#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "server/Json.h"

namespace orlena::server {

/// The `-wal` is cut back to this once a checkpoint has gone through, so that a reader who held it open for
/// long leaves no lasting bulk behind. Above the size that the automatic checkpoints keep it at.
inline constexpr std::int64_t walSizeLimit = 8 << 20;

/// Thrown by a `Transaction` when the database's path no longer names the file that the server opened. What
/// is written from then on would be lost, so nothing more may be acknowledged.
class FileLost : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The server's SQLite file, with its tables. It is reached through a `Transaction` only.
class Database {
public:
    /// Throws `std::runtime_error` when the file cannot be opened or is not ours. A file that is refused is
    /// left as it was, byte for byte, its `-wal` included.
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Throws `FileLost` unless the path still names the opened file: one `stat`. The first time it does
    /// not, what was acknowledged is written into the file, wherever it went. Called without the lock that a
    /// `Transaction` holds.
    void requireStillAtItsPath();

private:
    friend class Transaction;

    /// Once the file has gone from its path: writes the whole `-wal` into it, wherever it went, and empties
    /// the `-wal`; false when a reader keeps it from that.
    bool emptyTheWal();
    /// The same as the database closes. Where a reader keeps it from that, it moves the `-wal` aside, under a
    /// name that nothing opens or replaces, and removes its index, so that whatever the path names next takes
    /// neither for its own, and says where the `-wal` went.
    void keepTheWalFromThePath();

    std::filesystem::path file_;
    SQLite::Database connection_;
    /// Which file a path names.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const Identity&) const = default;
    };
    static std::optional<Identity> identityOf(const std::string& path);

    Identity opened_;
    std::optional<Identity> wal_;
    std::optional<Identity> shm_;
    std::atomic<bool> lost_ = false;
    std::mutex mutex_;
};

/// Sole use of the database for one request. What is not committed is undone.
///
/// A query is a constant; values go in only as its parameters (?1, ?2, ...). Beginning and committing throw
/// `FileLost` when the file has gone from its path, so that no change is acknowledged that the file lost.
class Transaction {
public:
    explicit Transaction(Database& database);

    /// The changes are on the disk, in the file at the database's path, when this returns.
    void commit();

    /// Commits, lets other requests in while the slow `work` runs, and begins anew.
    template <class Work>
    auto outside(Work work) {
        commit();
        auto result = work();
        begin();
        return result;
    }

    /// Gives the number of rows changed.
    int run(const char* sql, const auto&... values) { return prepare(sql, values...).exec(); }

    /// Gives the id of the new row.
    std::int64_t insert(const char* sql, const auto&... values) {
        run(sql, values...);
        return connection_.getLastInsertRowid();
    }

    /// The first column of the first row; none when there is no row or it holds NULL.
    std::optional<std::int64_t> number(const char* sql, const auto&... values) {
        auto query = prepare(sql, values...);
        return hasValue(query) ? std::optional(query.getColumn(0).getInt64()) : std::nullopt;
    }
    std::optional<std::string> text(const char* sql, const auto&... values) {
        auto query = prepare(sql, values...);
        return hasValue(query) ? std::optional(query.getColumn(0).getString()) : std::nullopt;
    }

    /// An array of one object a row, whose members are named after the columns.
    Json rows(const char* sql, const auto&... values) { return toJson(prepare(sql, values...)); }

private:
    SQLite::Statement prepare(const char* sql, const auto&... values) {
        SQLite::Statement statement(connection_, sql);
        [[maybe_unused]] int parameter = 0;
        (statement.bind(++parameter, values), ...);
        return statement;
    }

    void begin();
    static bool hasValue(SQLite::Statement& query);
    static Json toJson(SQLite::Statement query);

    Database& database_;
    SQLite::Database& connection_;
    std::unique_lock<std::mutex> lock_;
    std::optional<SQLite::Transaction> open_;
};

}  // namespace orlena::server
