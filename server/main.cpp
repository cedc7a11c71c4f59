#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "server/Server.h"

namespace {

void serveUntilSignalled(const std::string& databaseFile, const std::string& host, int port) {
    // Blocked before any thread starts, so that all inherit the mask and only `sigwait` sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const orlena::server::Server server(databaseFile, host, port);
    fmt::print("listening on {}\n", server.url());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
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
    serveUntilSignalled(databaseFile, host, port);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "orlena-server: %s\n", error.what());
    return 1;
}
