#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/Http.h"

namespace platform {

/// The libcurl half of `HttpClient`: the exchanges under way, all at once, with the cookies that they share
/// and that carry over from one to the next. Use it from one thread, but for `wake`.
class HttpSession {
public:
    using Id = std::uint64_t;
    using Clock = std::chrono::steady_clock;
    using Outcome = std::pair<Id, HttpResponse>;
    struct Start {
        Id id = 0;
        HttpRequest request;
        /// When it times out, if no reply has come.
        Clock::time_point deadline;
    };

    HttpSession(std::filesystem::path cookieFile, const HttpLimits& limits);
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    /// Begins an exchange, whose outcome `finished` gives with its id. An address that is neither http:// nor
    /// https://, or a deadline that has passed, fails at once, without touching the network. Each exchange
    /// has a connection of its own, so that none is sent twice: libcurl sends a request again, unseen, when a
    /// connection that it reuses turns out to have died, though the server may have taken it.
    void start(const Start& exchange);

    /// Moves the exchanges on as far as they go without waiting.
    void advance();
    /// The exchanges that have finished since the last call, in the order in which they finished.
    std::vector<Outcome> finished() { return std::exchange(finished_, {}); }
    /// Sleeps until an exchange can move on, `wake` is called or `longest` has passed.
    void await(std::chrono::milliseconds longest);
    /// Ends the current or next `await` at once. Any thread may call it.
    void wake();

private:
    struct Transfer;
    using Handle = std::unique_ptr<void, void (*)(void*)>;

    void finish(Transfer& transfer, int result);
    void saveCookies();
    std::string cookies() const;

    std::filesystem::path cookieFile_;
    HttpLimits limits_;
    Handle share_;
    Handle multi_;
    /// Holds the cookies that every exchange shares, and loads and reads them.
    Handle cookieKeeper_;
    std::string savedCookies_;
    std::list<Transfer> transfers_;
    std::vector<Outcome> finished_;
};

}  // namespace platform
