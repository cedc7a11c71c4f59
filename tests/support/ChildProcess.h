/*
 * Starts a program with fork and execvp, its standard streams joined to two pipes. The constructor
 * feeds the whole input before the program exists, readLine then takes the combined output and
 * error byte by byte, and wait collects the status. The destructor kills and reaps whatever is
 * still running.
 */
#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

/// A program run by a test, with its standard output and error captured. It never outlives the test.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command, const std::string& input = "") {
        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        for (std::string& word : command) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        const auto [inputEnd, feedEnd] = makePipe();
        const auto [captureEnd, outputEnd] = makePipe();
        // Nothing reads this pipe yet, so the input must fit in its buffer or the write blocks.
        if (write(feedEnd, input.data(), input.size()) < 0)
            throw std::runtime_error("cannot feed " + command[0]);
        id_ = fork();
        if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(inputEnd, STDIN_FILENO);
            dup2(outputEnd, STDOUT_FILENO);
            dup2(outputEnd, STDERR_FILENO);
            execvp(arguments[0], arguments.data());
            _exit(127);
        }
        // The program sees the end of its input, and readLine the end of the output, only once
        // these copies are closed.
        for (const int end : {inputEnd, feedEnd, outputEnd}) close(end);
        output_ = captureEnd;
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        signal(SIGKILL);
        wait();
        close(output_);
    }

    pid_t id() const { return id_; }

    /// Waits for the next line; empty at the end of the output.
    std::string readLine() const {
        std::string line;
        for (char next = 0; read(output_, &next, 1) == 1 && next != '\n';) line += next;
        return line;
    }

    void signal(int number) const {
        if (id_ > 0) kill(id_, number);
    }

    /// The exit status; -1 when a signal ended the program.
    int wait() {
        if (id_ > 0) waitpid(id_, &status_, 0);
        // Zero marks the program as reaped, so a later signal cannot hit a reused id and a second
        // wait returns the same status.
        id_ = 0;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

private:
    static std::array<int, 2> makePipe() {
        std::array<int, 2> ends{};
        // The copies that dup2 makes lack the close-on-exec flag, so of these pipes the program
        // keeps just its standard streams.
        if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
        return ends;
    }

    pid_t id_ = 0;
    int status_ = 0;
    int output_ = -1;
};
