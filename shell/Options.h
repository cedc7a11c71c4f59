#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace orlena::shell {

/// The two values of `--server` that are not addresses.
inline constexpr const char* localServer = "local";
inline constexpr const char* noServer = "none";

/// What the command line says, with its defaults filled in.
struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path assetFolder;
    /// A base address, `localServer` or `noServer`.
    std::string server = localServer;
    std::optional<platform::Size> size;
    /// Empty for the hub.
    std::string scene;
};

/// A program that runs the game.
struct Program {
    struct Option {
        std::string name;
        std::string valueName;
        std::string help;
        /// Returns whether the value is a good one.
        std::function<bool(const std::string&)> take;
    };

    std::string name;
    std::string description;
    std::vector<Option> extraOptions;
    std::function<void(const Options&)> run;
};

/// Reads the command line and runs the program. Returns the exit status: 0, or after one line on standard
/// error 2 for a bad command line and 1 when the program throws.
int runProgram(const Program& program, int argc, char** argv);

}  // namespace orlena::shell
