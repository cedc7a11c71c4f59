#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace orlena::server {

class Database;
class Listener;

/// The game server: players, rankings, alliances and news, as docs/server.md describes them. It answers on
/// threads of its own from construction until it is destroyed.
class Server {
public:
    /// Called once, on one of the server's threads, when the database's path no longer names the file that
    /// it opened. From then on every request is answered 503, and the server should be destroyed, so that it
    /// can be started again on what the path holds now.
    using Lost = std::function<void()>;

    /// Creates the database if there is none. Port 0 takes any free one. Throws `std::runtime_error`, with
    /// one clear line, when the database cannot be opened or the address cannot be had.
    explicit Server(const std::filesystem::path& databaseFile, const std::string& host = "127.0.0.1",
                    int port = 0, Lost lost = {});
    ~Server();

    /// The base address, ending in '/'. The endpoints lie under "orlena/php/" there.
    const std::string& url() const { return url_; }

private:
    void fileLost(const std::string& reason);

    Lost lost_;
    std::once_flag lostOnce_;
    std::unique_ptr<Database> database_;
    std::unique_ptr<Listener> listener_;
    std::string url_;
};

}  // namespace orlena::server
