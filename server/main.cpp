#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <cstdio>

#include "server/Server.h"

namespace {

/// Serves until it is told to stop, then gives the exit code. It stops by itself, failing, when its database
/// file is removed or replaced, so that a supervisor can start it again on what the path holds now.
int serveUntilStopped(const std::string& databaseFile, const std::string& host, int port) {
    // Blocked before any thread starts, so that all inherit the mask and only `sigwait` sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::atomic<bool> fileLost = false;
    {
        const orlena::server::Server server(databaseFile, host, port, [&fileLost] {
            fileLost = true;
            kill(getpid(), SIGTERM);
        });
        fmt::print("listening on {}\n", server.url());
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
    }  // A loss that no request saw is found as the server stops.
    return fileLost ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) try {
    std::string databaseFile;
    std::string host = "127.0.0.1";
    int port = 0;

    CLI::App options("The Orlena game server: players, rankings, alliances and news.", "orlena-server");
    options.set_version_flag("--version", ORLENA_VERSION);
    options.add_option("--port", port, "The port to listen on; 0 takes a free one")
        ->required()
        ->check(CLI::Range(65535));
    options.add_option("--db", databaseFile, "The database file, created if there is none")->required();
    options.add_option("--host", host, "The address to listen on")->capture_default_str();
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return options.exit(helpOrVersion);
    }
    return serveUntilStopped(databaseFile, host, port);
} catch (const std::exception& error) {
    std::fprintf(stderr, "orlena-server: %s\n", error.what());
    return 1;
}
