#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/net/Http.h"
#include "platform/net/HttpSession.h"

namespace platform {

/// Sends POST requests from a worker thread, all at once but for an `exclusive` one, and answers each exactly
/// once on the main loop, as soon as its reply has come. Call it from the main thread only. Destroying it
/// abandons what is unanswered, at once.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// Cookies that servers set are kept in `cookieFile` from run to run.
    explicit HttpClient(const std::filesystem::path& cookieFile, const HttpLimits& limits = {});

    /// `onResponse`, which may be empty, runs in a later `deliver`. An address that is neither http:// nor
    /// https:// fails without touching the network.
    void post(HttpRequest request, Callback onResponse);

    /// Runs the callbacks of the replies that have come, in the order in which their requests were sent. Call
    /// it once a frame.
    void deliver();

    /// Blocks until every request posted so far has its reply waiting for `deliver`.
    void waitUntilIdle();

    /// Whether a request's callback has yet to run.
    bool busy() const { return !callbacks_.empty(); }

private:
    using Id = HttpSession::Id;

    void work(const std::stop_token& stop);
    /// Hands the session the waiting requests that may begin, in the order posted. Call it locked.
    void startWhatMay();
    /// Passes on what the session has finished, and says whether there was anything.
    bool collect();

    /// Used by the worker alone, but for `wake`.
    HttpSession session_;
    /// The exclusive request under way. Used by the worker alone.
    std::optional<Id> exclusive_;

    /// The worker never sees them, so what they capture stays on the main thread.
    std::map<Id, Callback> callbacks_;
    Id lastId_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<Id, HttpRequest>> waiting_;
    std::deque<HttpSession::Outcome> responses_;

    /// Last, so that it stops before what it uses goes.
    std::jthread worker_;
};

}  // namespace platform
