#pragma once

#include <optional>

#include "platform/net/Http.h"
#include "platform/storage/Value.h"

namespace orlena {

/// The one gate that every answer of the server passes, whatever bytes it holds.
class Reply {
public:
    explicit Reply(const platform::HttpResponse& response);

    /// The server took the request. That is all that some senders need to know.
    bool succeeded() const { return succeeded_; }
    /// It took the request and has nothing to tell, which it says with a body of four bytes.
    bool noData() const { return noData_; }
    /// No reply came in time, which a silent server makes every request wait for.
    bool timedOut() const { return timedOut_; }
    /// The HTTP status; 0 when no whole reply came.
    int status() const { return status_; }

    /// The body when it is exactly one JSON object, or one array of objects. Otherwise null, which for a
    /// reply that is not `noData` counts as a failure.
    const platform::Value* object() const;
    const platform::Array* objects() const;
    /// The elements of a body that is an array, whatever they are; otherwise there are none.
    const platform::Array& elements() const { return body_.asArray(); }
    /// A member of a body that is an object, read as by `intIn`.
    std::optional<int> number(std::string_view member) const;

private:
    platform::Value body_;
    bool succeeded_;
    bool noData_;
    bool timedOut_;
    int status_;
};

// A member of a reply's object; none when it is absent or of another type. Numbers are truncated, and one
// that does not fit counts as being of another type.
std::optional<std::int64_t> int64In(const platform::Value& object, std::string_view member);
std::optional<int> intIn(const platform::Value& object, std::string_view member);
std::optional<std::string> textIn(const platform::Value& object, std::string_view member);

}  // namespace orlena
