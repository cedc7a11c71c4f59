#include "platform/net/HttpClient.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace platform {
namespace {

using namespace std::chrono_literals;

template <class T>
T takeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

HttpClient::HttpClient(const std::filesystem::path& cookieFile, const HttpLimits& limits)
    : session_(cookieFile, limits), worker_([this](const std::stop_token& stop) { work(stop); }) {}

void HttpClient::post(HttpRequest request, Callback onResponse) {
    const Id id = ++lastId_;
    callbacks_.emplace(id, std::move(onResponse));
    {
        const std::scoped_lock lock(mutex_);
        waiting_.emplace_back(id, std::move(request));
    }
    session_.wake();
}

void HttpClient::deliver() {
    std::unique_lock lock(mutex_);
    // Only those that are here now, or a callback that always asks again could keep the frame from ending.
    // Those that came together go in the order in which they were sent, so that a run on a fixed clock, which
    // waits for every reply, repeats.
    const auto arrivedNow = static_cast<std::ptrdiff_t>(responses_.size());
    std::ranges::sort(responses_.begin(), responses_.begin() + arrivedNow, {}, &HttpSession::Outcome::first);
    for (auto arrived = arrivedNow; arrived > 0; --arrived) {
        const auto [id, response] = takeFirst(responses_);
        lock.unlock();
        const auto found = callbacks_.find(id);
        const Callback callback = std::move(found->second);
        callbacks_.erase(found);
        if (callback) callback(response);
        lock.lock();
    }
}

void HttpClient::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return responses_.size() == callbacks_.size(); });
}

void HttpClient::work(const std::stop_token& stop) {
    const std::stop_callback wake(stop, [this] { session_.wake(); });
    while (!stop.stop_requested()) {
        {
            const std::scoped_lock lock(mutex_);
            startWhatMay();
        }
        session_.advance();
        // libcurl wakes itself when a transfer can move on or has run out of time.
        if (!collect()) session_.await(1s);
    }
}

void HttpClient::startWhatMay() {
    while (!waiting_.empty() && !exclusive_) {
        const bool exclusive = waiting_.front().second.exclusive;
        if (exclusive && session_.running() > 0) return;
        const auto [id, request] = takeFirst(waiting_);
        if (exclusive) exclusive_ = id;
        session_.start(id, request);
    }
}

bool HttpClient::collect() {
    auto finished = session_.finished();
    if (finished.empty()) return false;
    const std::scoped_lock lock(mutex_);
    for (auto& outcome : finished) {
        if (outcome.first == exclusive_) exclusive_.reset();
        responses_.push_back(std::move(outcome));
    }
    changed_.notify_all();
    return true;
}

}  // namespace platform
