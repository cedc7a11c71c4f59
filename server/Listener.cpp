#include "server/Listener.h"

#include <fmt/core.h>

namespace orlena::server {
namespace {

constexpr std::size_t maxBodyBytes = 4096;

/// The library's default also shares the port, so a second server would silently take half of the requests.
void allowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// The protocol has no ranges, forms or compression, each of which lets a small request cause a lot of work.
void dropExtras(httplib::Request& request) {
    request.ranges.clear();
    for (const char* header : {"Accept-Encoding", "Content-Encoding", "Content-Type"})
        request.headers.erase(header);
}

}  // namespace

Listener::Listener(const std::string& host, int port, Answer answer) {
    set_socket_options(allowQuickRestart);
    set_tcp_nodelay(true);
    set_payload_max_length(maxBodyBytes);
    Post("/.{0,64}",
         [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
             // The library holds only an announced length against the limit, not a body that comes in chunks.
             const Reply reply = request.body.size() > maxBodyBytes ? Reply{Status::tooLarge, ""}
                                                                    : answer(request.path, request.body);
             response.status = static_cast<int>(reply.status);
             response.set_content(reply.json, "application/json");
         });

    if (port == 0) {
        port_ = bind_to_any_port(host);
    } else if (bind_to_port(host, port)) {
        port_ = port;
    }
    if (port_ <= 0) throw std::runtime_error(fmt::format("cannot listen on {} port {}", host, port));
    ::listen(svr_sock_, SOMAXCONN);  // The library's own queue holds five connections.

    acceptor_ = std::thread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();  // Until then `stop` would do nothing.
}

Listener::~Listener() {
    stopping_.raise();
    stop();
    acceptor_.join();
}

bool Listener::process_and_close_socket(socket_t socket) {
    Connection connection(socket, stopping_);
    bool closedByClient = false;
    return process_request(connection, /*close_connection=*/true, closedByClient, dropExtras);
}

}  // namespace orlena::server
