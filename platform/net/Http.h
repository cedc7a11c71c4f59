#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace platform {

struct HttpRequest {
    std::string url;
    std::string body;
    /// The sender's own name for the request; it is not sent.
    std::string tag;
    /// For a request that changes what the others mean, such as a login: it starts once every request posted
    /// before it has been answered, and the requests posted after it wait until it has been answered.
    bool exclusive = false;
};

struct HttpResponse {
    /// A whole reply came, with a status of 2xx.
    bool succeeded = false;
    /// 0 when no whole reply came.
    int status = 0;
    std::string body;
    /// No reply came within `HttpLimits::timeout`.
    bool timedOut = false;
};

/// Screens block input while they wait for a reply, so waiting is short.
struct HttpLimits {
    std::chrono::milliseconds timeout{4000};
    std::size_t maxReplyBytes = std::size_t{1} << 20;
};

}  // namespace platform
