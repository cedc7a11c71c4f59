#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/net/Http.h"
#include "platform/net/HttpSession.h"

namespace platform {

/// Sends POST requests from a worker thread, one after the other in the order given, and answers each exactly
/// once on the main loop. Call it from the main thread only. Destroying it abandons what is unanswered, at
/// once.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// Cookies that servers set are kept in `cookieFile` from run to run.
    explicit HttpClient(const std::filesystem::path& cookieFile, const HttpLimits& limits = {});

    /// `onResponse`, which may be empty, runs in a later `deliver`. An address that is neither http:// nor
    /// https:// fails without touching the network.
    void post(HttpRequest request, Callback onResponse);

    /// Runs the callbacks of the replies that have come. Call it once a frame.
    void deliver();

    /// Blocks until every request posted so far has its reply waiting for `deliver`.
    void waitUntilIdle();

    /// Whether a request's callback has yet to run.
    bool busy() const { return !callbacks_.empty(); }

private:
    void work(const std::stop_token& stop);

    HttpSession session_;
    /// In the order of the requests. The worker never sees them, so what they capture stays on the main
    /// thread.
    std::deque<Callback> callbacks_;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<HttpRequest> requests_;
    std::deque<HttpResponse> responses_;

    /// Last, so that it stops before what it uses goes.
    std::jthread worker_;
};

}  // namespace platform
