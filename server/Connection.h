#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace orlena::server {

/// Wakes every connection that is waiting for a request to begin, for good.
class StopSignal {
public:
    StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;
    ~StopSignal();

    void raise() const;
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

/// One client's socket, with a budget of bytes and time for the whole exchange. The library's own stream has
/// neither, so endless headers would fill the memory and a client that drips bytes would keep a thread for
/// ever.
class Connection : public httplib::Stream {
public:
    Connection(socket_t socket, const StopSignal& stopping);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() override;

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    socket_t socket() const override { return socket_; }

    // The server has no use for addresses.
    void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}

private:
    bool waitFor(short event) const;
    ssize_t receive();

    socket_t socket_;
    const StopSignal& stopping_;
    std::chrono::steady_clock::time_point deadline_;
    std::size_t received_ = 0;
    std::array<char, 4096> buffer_{};
    std::string_view unread_;
};

}  // namespace orlena::server
