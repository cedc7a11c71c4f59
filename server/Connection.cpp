#include "server/Connection.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <system_error>

namespace orlena::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds timeBudget{5};
constexpr std::size_t byteBudget = 32'768;

}  // namespace

StopSignal::StopSignal() : descriptor_(eventfd(0, EFD_CLOEXEC)) {
    if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), "cannot start the server");
}

StopSignal::~StopSignal() {
    close(descriptor_);
}

void StopSignal::raise() const {
    eventfd_write(descriptor_, 1);
}

Connection::Connection(socket_t socket, const StopSignal& stopping)
    : socket_(socket), stopping_(stopping), deadline_(Clock::now() + timeBudget) {}

Connection::~Connection() {
    shutdown(socket_, SHUT_WR);
    // Closing on a client that is still sending resets the connection, and it would never see its refusal.
    bool stillSending = received_ >= byteBudget;
    while (stillSending && Clock::now() < deadline_) stillSending = receive() > 0;
    close(socket_);
}

bool Connection::is_readable() const {
    return !unread_.empty() || waitFor(POLLIN);
}

bool Connection::is_writable() const {
    return waitFor(POLLOUT);
}

ssize_t Connection::read(char* bytes, std::size_t size) {
    if (unread_.empty()) {
        const ssize_t count = received_ < byteBudget ? receive() : -1;
        if (count <= 0) return count;
    }
    const std::size_t count = unread_.copy(bytes, size);
    unread_.remove_prefix(count);
    return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* bytes, std::size_t size) {
    return is_writable() ? send(socket_, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT) : -1;
}

bool Connection::waitFor(short event) const {
    std::array<pollfd, 2> watched{{{socket_, event, 0}, {stopping_.descriptor(), POLLIN, 0}}};
    // A stop cuts off a client whose request has not begun to come in. One under way is answered in full, as
    // a reply made of what had come so far could only say that the request was malformed.
    const nfds_t count = received_ == 0 ? watched.size() : 1;
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now());
        const int ready = poll(watched.data(), count, std::max(static_cast<int>(left.count()), 0));
        if (ready >= 0 || errno != EINTR) return watched[0].revents != 0;
    }
}

ssize_t Connection::receive() {
    const ssize_t count = waitFor(POLLIN) ? recv(socket_, buffer_.data(), buffer_.size(), MSG_DONTWAIT) : -1;
    if (count > 0) {
        unread_ = {buffer_.data(), static_cast<std::size_t>(count)};
        received_ += unread_.size();
    }
    return count;
}

}  // namespace orlena::server
