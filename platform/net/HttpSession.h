#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <stop_token>
#include <string>

#include "platform/net/Http.h"

namespace platform {

/// The blocking half of `HttpClient`: one exchange at a time through libcurl, with the cookies and the
/// connection that carry over from one to the next.
class HttpSession {
public:
    HttpSession(std::filesystem::path cookieFile, const HttpLimits& limits);

    /// Gives up at once when `stop` is requested.
    HttpResponse post(const HttpRequest& request, const std::stop_token& stop);

private:
    using Clock = std::chrono::steady_clock;
    using Handle = std::unique_ptr<void, void (*)(void*)>;

    std::string cookies() const;

    std::filesystem::path cookieFile_;
    HttpLimits limits_;
    Handle multi_;
    Handle easy_;
    std::string savedCookies_;
    Clock::time_point restingUntil_;
};

}  // namespace platform
