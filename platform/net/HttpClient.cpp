#include "platform/net/HttpClient.h"

#include <utility>

namespace platform {
namespace {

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
    callbacks_.push_back(std::move(onResponse));
    const std::scoped_lock lock(mutex_);
    requests_.push_back(std::move(request));
    changed_.notify_all();
}

void HttpClient::deliver() {
    std::unique_lock lock(mutex_);
    // Only those that are here now, or a callback that always asks again could keep the frame from ending.
    for (auto arrived = responses_.size(); arrived > 0; --arrived) {
        const HttpResponse response = takeFirst(responses_);
        lock.unlock();
        if (const Callback callback = takeFirst(callbacks_)) callback(response);
        lock.lock();
    }
}

void HttpClient::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return responses_.size() == callbacks_.size(); });
}

void HttpClient::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !requests_.empty(); }) && !stop.stop_requested()) {
        const HttpRequest request = takeFirst(requests_);
        lock.unlock();
        HttpResponse response = session_.post(request, stop);
        lock.lock();
        responses_.push_back(std::move(response));
        changed_.notify_all();
    }
}

}  // namespace platform
