#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

/// A reverse proxy on loopback in front of a server, which does to each reply what a test says: passes it on,
/// holds it back for a while, never passes it on, or resets the connection once the server has answered. It
/// keeps the connections of its clients open from request to request, as reverse proxies do, whatever the
/// server does with its own. It speaks just enough HTTP/1.1 for requests and replies with a Content-Length.
class FaultyProxy {
public:
    enum class Fault { none, delay, drop, reset };

    /// A request that reached the server.
    struct Exchange {
        /// The last part of its path, such as "login.php".
        std::string endpoint;
        std::string body;
        /// The server's answer, which the client may not have seen.
        int status = 0;
        Fault fault = Fault::none;
        /// 1 for the first request on its client's connection, 2 for the next, and so on.
        int onConnection = 0;
    };

    /// The chances of each fault for a reply that has none set for it.
    struct Chances {
        double delay = 0;
        double drop = 0;
        double reset = 0;
    };

    /// `serverUrl` is "http://127.0.0.1:PORT/".
    explicit FaultyProxy(const std::string& serverUrl) {
        const auto port = serverUrl.substr(serverUrl.rfind(':') + 1);
        upstream_ = addressOf(std::stoi(port.substr(0, port.find('/'))));
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in here = addressOf(0);
        socklen_t length = sizeof here;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&here), length) != 0 || listen(listener_, 64) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&here), &length) != 0)
            throw std::runtime_error("cannot start the proxy");
        url_ = "http://127.0.0.1:" + std::to_string(ntohs(here.sin_port)) + "/";
        acceptor_ = std::thread([this] { accept(); });
    }

    FaultyProxy(const FaultyProxy&) = delete;
    FaultyProxy& operator=(const FaultyProxy&) = delete;

    ~FaultyProxy() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
            for (const int open : open_) shutdown(open, SHUT_RDWR);
        }
        stopped_.notify_all();
        shutdown(listener_, SHUT_RDWR);
        acceptor_.join();
        for (std::thread& connection : connections_) connection.join();
        close(listener_);
    }

    const std::string& url() const { return url_; }

    /// The replies to the next requests for `endpoint` meet these faults in turn, and then those by chance.
    void fault(const std::string& endpoint, std::initializer_list<Fault> faults) {
        const std::scoped_lock lock(mutex_);
        auto& queue = faults_[endpoint];
        queue.insert(queue.end(), faults);
    }

    /// How many of those set with `fault` have yet to meet their request.
    std::size_t faultsToCome() {
        const std::scoped_lock lock(mutex_);
        std::size_t count = 0;
        for (const auto& [endpoint, faults] : faults_) count += faults.size();
        return count;
    }

    /// From now on, for every reply without a fault of its own. A delay lasts up to `longestDelay`.
    void faultByChance(Chances chances, unsigned seed,
                       std::chrono::milliseconds longestDelay = std::chrono::milliseconds(1500)) {
        const std::scoped_lock lock(mutex_);
        chances_ = chances;
        chance_.seed(seed);
        longestDelay_ = longestDelay;
    }

    /// For a delay that was set with `fault`.
    void setDelay(std::chrono::milliseconds delay) {
        const std::scoped_lock lock(mutex_);
        delay_ = delay;
    }

    /// What reached the server since the last call, in the order in which it came.
    std::vector<Exchange> take() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(heard_, {});
    }

private:
    struct Message {
        std::string head;
        std::string body;
    };

    static sockaddr_in addressOf(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    void accept() {
        for (;;) {
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            const std::scoped_lock lock(mutex_);
            if (client < 0 || stopping_) {
                if (client >= 0) close(client);
                return;
            }
            open_.insert(client);
            connections_.emplace_back([this, client] { serve(client); });
        }
    }

    void serve(int client) {
        std::string pending;
        for (int count = 1; const auto request = readMessage(client, pending); ++count) {
            Fault fault = Fault::none;
            std::chrono::milliseconds delay{};
            const auto reply = forward(*request, count, fault, delay);
            if (!reply) break;
            if (fault == Fault::drop) {
                std::unique_lock lock(mutex_);
                stopped_.wait(lock, [this] { return stopping_; });
                break;
            }
            if (fault == Fault::delay) {
                std::unique_lock lock(mutex_);
                if (stopped_.wait_for(lock, delay, [this] { return stopping_; })) break;
            }
            if (fault == Fault::reset) {
                const linger abort{.l_onoff = 1, .l_linger = 0};
                setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
                break;
            }
            if (!writeAll(client, keptAlive(reply->head) + reply->body)) break;
        }
        const std::scoped_lock lock(mutex_);
        open_.erase(client);
        close(client);
    }

    /// Sends a request to the server on a connection of its own, notes what it answered, and decides what
    /// happens to the reply.
    std::optional<Message> forward(const Message& request, int onConnection, Fault& fault,
                                   std::chrono::milliseconds& delay) {
        const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        {
            const std::scoped_lock lock(mutex_);
            open_.insert(server);
        }
        const sockaddr_in address = upstream_;
        std::optional<Message> reply;
        std::string pending;
        if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            writeAll(server, request.head + request.body))
            reply = readMessage(server, pending);
        const std::scoped_lock lock(mutex_);
        open_.erase(server);
        close(server);
        if (reply) {
            const auto& head = request.head;
            const auto pathEnd = head.find(' ', head.find(' ') + 1);
            const auto nameStart = head.rfind('/', pathEnd) + 1;
            heard_.push_back({.endpoint = head.substr(nameStart, pathEnd - nameStart),
                              .body = request.body,
                              .status = std::stoi(reply->head.substr(reply->head.find(' ') + 1, 3)),
                              .onConnection = onConnection});
            std::tie(fault, delay) = decide(heard_.back().endpoint);
            heard_.back().fault = fault;
        }
        return reply;
    }

    /// Call it locked.
    std::pair<Fault, std::chrono::milliseconds> decide(const std::string& endpoint) {
        auto& queue = faults_[endpoint];
        if (!queue.empty()) {
            const Fault set = queue.front();
            queue.pop_front();
            return {set, delay_};
        }
        const double draw = std::uniform_real_distribution(0.0, 1.0)(chance_);
        const auto delay = std::chrono::milliseconds(
            std::uniform_int_distribution<long>(1, std::max<long>(1, longestDelay_.count()))(chance_));
        const double dropBelow = chances_.delay + chances_.drop;
        const Fault drawn = draw < chances_.delay               ? Fault::delay
                            : draw < dropBelow                  ? Fault::drop
                            : draw < dropBelow + chances_.reset ? Fault::reset
                                                                : Fault::none;
        return {drawn, delay};
    }

    /// Where a header begins in a message's head, whose names are in any case: "\r\nname:".
    static std::size_t findHeader(const std::string& head, std::string_view name) {
        std::string lower = head;
        std::ranges::transform(lower, lower.begin(),
                               [](unsigned char letter) { return std::tolower(letter); });
        return lower.find(name);
    }

    static std::string keptAlive(std::string head) {
        if (const auto at = findHeader(head, "\r\nconnection:"); at != std::string::npos)
            head.erase(at, head.find("\r\n", at + 2) - at);
        return head;
    }

    /// The next whole message on `socket`, or none when it ends first. `pending` holds what was read beyond
    /// it.
    static std::optional<Message> readMessage(int socket, std::string& pending) {
        std::size_t headEnd = 0;
        while ((headEnd = pending.find("\r\n\r\n")) == std::string::npos)
            if (!readMore(socket, pending)) return std::nullopt;
        Message message{.head = pending.substr(0, headEnd + 4)};
        std::size_t length = 0;
        if (const auto at = findHeader(message.head, "\r\ncontent-length:"); at != std::string::npos)
            length = std::stoul(message.head.substr(at + 17));
        while (pending.size() < headEnd + 4 + length)
            if (!readMore(socket, pending)) return std::nullopt;
        message.body = pending.substr(headEnd + 4, length);
        pending.erase(0, headEnd + 4 + length);
        return message;
    }

    static bool readMore(int socket, std::string& pending) {
        char bytes[4096];
        const auto count = ::read(socket, bytes, sizeof bytes);
        if (count <= 0) return false;
        pending.append(bytes, static_cast<std::size_t>(count));
        return true;
    }

    static bool writeAll(int socket, const std::string& bytes) {
        for (std::size_t sent = 0; sent < bytes.size();) {
            const auto count = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) return false;
            sent += static_cast<std::size_t>(count);
        }
        return true;
    }

    sockaddr_in upstream_{};
    int listener_ = -1;
    std::string url_;

    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::set<int> open_;
    std::map<std::string, std::deque<Fault>> faults_;
    Chances chances_;
    std::mt19937 chance_;
    std::chrono::milliseconds longestDelay_{1500};
    std::chrono::milliseconds delay_{1000};
    std::vector<Exchange> heard_;

    std::thread acceptor_;
    std::list<std::thread> connections_;
};
