#pragma once

#include <cstdlib>

#include "tests/support/ChildProcess.h"

/// An X server of the test's own, which DISPLAY names while it lives.
class VirtualDisplay {
public:
    VirtualDisplay() {
        // The server picks a free number, and tells it once it is ready.
        const std::string number = server_.readLine();
        if (number.empty()) throw std::runtime_error("cannot start Xvfb");
        setenv("DISPLAY", (":" + number).c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        server_.signal(SIGTERM);  // Gives it the chance to remove its socket.
        server_.wait();
    }

private:
    ChildProcess server_{{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1280x1200x24 2>/dev/null"}};
};
