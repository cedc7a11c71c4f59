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
    : session_(cookieFile, limits),
      limits_(limits),
      worker_([this](const std::stop_token& stop) { work(stop); }) {}

HttpClient::~HttpClient() {
    // What they hold may release the last hold, which must then send nothing.
    closing_ = true;
    callbacks_.clear();
}

void HttpClient::post(HttpRequest request, Callback onResponse) {
    post(std::move(request), nullptr, std::move(onResponse));
}

void HttpClient::post(HttpRequest request, Completion complete, Callback onResponse) {
    const Id id = ++lastId_;
    callbacks_.emplace(id, std::move(onResponse));
    const auto deadline = Clock::now() + limits_.timeout;
    if (complete && holds_ > 0) {
        held_.push_back({id, std::move(request), std::move(complete), deadline});
        return;
    }
    if (complete) complete(request);
    send(id, std::move(request), deadline);
}

HttpClient::Hold HttpClient::hold() {
    ++holds_;
    return {this, [](HttpClient* client) { client->release(); }};
}

void HttpClient::release() {
    if (--holds_ > 0 || closing_) return;
    // In the order posted, and with the time that they have left.
    while (!held_.empty()) {
        Held next = takeFirst(held_);
        next.complete(next.request);
        send(next.id, std::move(next.request), next.deadline);
    }
}

void HttpClient::send(Id id, HttpRequest request, Clock::time_point deadline) {
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back({id, std::move(request), deadline});
    }
    session_.wake();
}

void HttpClient::deliver() {
    std::unique_lock lock(mutex_);
    std::erase_if(held_, [this, now = Clock::now()](const Held& held) {
        if (held.deadline > now) return false;
        responses_.emplace_back(held.id, HttpResponse{.timedOut = true});
        return true;
    });
    // Only those that are here now, or a callback that always asks again could keep the frame from ending.
    // Those that came together go in the order in which they were sent, so that a run on a fixed clock, which
    // waits for every reply, repeats.
    const auto arrivedNow = static_cast<std::ptrdiff_t>(responses_.size());
    std::ranges::sort(responses_.begin(), responses_.begin() + arrivedNow, {}, &HttpSession::Outcome::first);
    for (auto arrived = arrivedNow; arrived > 0; --arrived) {
        const auto [id, response] = takeFirst(responses_);
        lock.unlock();
        {
            // Gone before the lock is taken again, since what it holds may release a hold.
            const auto found = callbacks_.find(id);
            const Callback callback = std::move(found->second);
            callbacks_.erase(found);
            if (callback) callback(response);
        }
        lock.lock();
    }
}

void HttpClient::waitUntilIdle() {
    const std::size_t sent = callbacks_.size() - held_.size();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this, sent] { return responses_.size() == sent; });
}

void HttpClient::work(const std::stop_token& stop) {
    const std::stop_callback wake(stop, [this] { session_.wake(); });
    while (!stop.stop_requested()) {
        {
            const std::scoped_lock lock(mutex_);
            while (!waiting_.empty()) session_.start(takeFirst(waiting_));
        }
        session_.advance();
        // libcurl wakes itself when a transfer can move on or has run out of time.
        if (!collect()) session_.await(1s);
    }
}

bool HttpClient::collect() {
    auto finished = session_.finished();
    if (finished.empty()) return false;
    const std::scoped_lock lock(mutex_);
    for (auto& outcome : finished) responses_.push_back(std::move(outcome));
    changed_.notify_all();
    return true;
}

}  // namespace platform
