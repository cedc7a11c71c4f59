#pragma once

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

/// Milliseconds since it was made.
class Stopwatch {
public:
    Stopwatch() : Stopwatch(CLOCK_MONOTONIC) {}

    /// Counts the processor time of all threads of a process.
    static Stopwatch ofProcessor(pid_t process = getpid()) {
        clockid_t clock = 0;
        clock_getcpuclockid(process, &clock);
        return Stopwatch(clock);
    }

    double milliseconds() const { return now() - start_; }

private:
    explicit Stopwatch(clockid_t clock) : clock_(clock), start_(now()) {}

    double now() const {
        timespec time{};
        clock_gettime(clock_, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    clockid_t clock_;
    double start_;
};

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// One of the kernel's memory figures: "VmRSS:" is what a process holds now, "VmHWM:" the most it ever has.
inline double megabytes(std::string_view figure, pid_t process = getpid()) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word && word != figure;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}
