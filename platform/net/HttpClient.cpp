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
    if (!busy()) return;
    std::deque<HttpResponse> arrived;
    {
        const std::scoped_lock lock(mutex_);
        arrived.swap(responses_);
    }
    for (const HttpResponse& response : arrived) {
        if (const Callback callback = takeFirst(callbacks_)) callback(response);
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
