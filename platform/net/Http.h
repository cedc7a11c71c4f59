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
};

struct HttpResponse {
    /// A whole reply came, with a status of 2xx.
    bool succeeded = false;
    /// 0 when no whole reply came.
    int status = 0;
    std::string body;
    /// No reply came within `HttpLimits::timeout` of the request being posted.
    bool timedOut = false;
};

/// Screens block input while they wait for a reply, so waiting is short.
struct HttpLimits {
    /// From when a request is posted, so that the time that it waits to be sent counts too.
    std::chrono::milliseconds timeout{4000};
    std::size_t maxReplyBytes = std::size_t{1} << 20;
};

}  // namespace platform
