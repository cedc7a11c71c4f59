#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/net/Http.h"
#include "platform/net/HttpSession.h"

namespace platform {

/// Sends POST requests from a worker thread, all at once, and answers each exactly once on the main loop, as
/// soon as its reply has come. Each is sent once at most, and fails when it has had no reply within its
/// time-out of being posted. Call it from the main thread only. Destroying it abandons what is unanswered, at
/// once.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    /// Fills in what a request carries, just before it is sent.
    using Completion = std::function<void(HttpRequest&)>;
    /// See `hold`.
    using Hold = std::shared_ptr<void>;

    /// Cookies that servers set are kept in `cookieFile` from run to run.
    explicit HttpClient(const std::filesystem::path& cookieFile, const HttpLimits& limits = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// `onResponse`, which may be empty, runs in a later `deliver`. An address that is neither http:// nor
    /// https:// fails without touching the network.
    void post(HttpRequest request, Callback onResponse);
    /// For a request that carries what a hold is settling: while a hold lives it waits unsent, and `complete`
    /// runs as it goes.
    void post(HttpRequest request, Completion complete, Callback onResponse);

    /// Until every copy of the returned hold has gone, the requests posted with a completion wait.
    [[nodiscard]] Hold hold();

    /// Runs the callbacks of the replies that have come, in the order in which their requests were posted,
    /// and fails the waiting requests whose time is up. Call it once a frame.
    void deliver();

    /// Blocks until every request posted so far, but those waiting for a hold, has its reply waiting for
    /// `deliver`.
    void waitUntilIdle();

    /// Whether a request's callback has yet to run.
    bool busy() const { return !callbacks_.empty(); }

private:
    using Id = HttpSession::Id;
    using Clock = HttpSession::Clock;

    struct Held {
        Id id;
        HttpRequest request;
        Completion complete;
        Clock::time_point deadline;
    };

    void send(Id id, HttpRequest request, Clock::time_point deadline);
    void release();
    void work(const std::stop_token& stop);
    /// Passes on what the session has finished, and says whether there was anything.
    bool collect();

    /// Used by the worker alone, but for `wake`.
    HttpSession session_;
    HttpLimits limits_;

    /// The worker never sees them, so what they capture stays on the main thread.
    std::map<Id, Callback> callbacks_;
    Id lastId_ = 0;
    int holds_ = 0;
    std::deque<Held> held_;
    bool closing_ = false;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<HttpSession::Start> waiting_;
    std::deque<HttpSession::Outcome> responses_;

    /// Last, so that it stops before what it uses goes.
    std::jthread worker_;
};

}  // namespace platform
