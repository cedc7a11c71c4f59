#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

#include "server/Connection.h"
#include "server/Refusal.h"

namespace orlena::server {

struct Reply {
    Status status;
    std::string json;
};

/// The HTTP side of the server: hands every POST to a function, on a pool of threads, one request a
/// connection.
class Listener : private httplib::Server {
public:
    using Answer = std::function<Reply(const std::string& path, const std::string& body)>;

    /// Throws `std::runtime_error` when the address cannot be had.
    Listener(const std::string& host, int port, Answer answer);
    ~Listener() override;

    int port() const { return port_; }

private:
    bool process_and_close_socket(socket_t socket) override;

    int port_ = 0;
    StopSignal stopping_;
    std::thread acceptor_;
};

}  // namespace orlena::server
