#pragma once

#include <stdexcept>
#include <string>

namespace orlena::server {

enum class Status {
    ok = 200,
    badRequest = 400,
    forbidden = 403,
    notFound = 404,
    conflict = 409,
    gone = 410,
    tooLarge = 413,
    tooManyRequests = 429,
    internalError = 500,
    unavailable = 503,
};

/// Thrown to turn a request down, which also undoes whatever it has changed. The reason goes to the client,
/// so it never quotes what was sent.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status_(status) {}

    Status status() const { return status_; }

private:
    Status status_;
};

}  // namespace orlena::server
