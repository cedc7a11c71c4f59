#pragma once

#include <fmt/core.h>
#include <sys/wait.h>

#include <fstream>

#include "platform/storage/FileIo.h"
#include "tests/support/TempFolder.h"

/// Runs a shell command to its end.
struct Command {
    int status = 0;
    std::string output;
    std::string errors;

    explicit Command(const std::string& line, const std::string& input = "") {
        const TempFolder folder;
        std::ofstream(folder / "in") << input;
        const int result =
            std::system(fmt::format("cd '{}' && ({}) <in >out 2>err", folder.path().string(), line).c_str());
        status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
        output = platform::readFile(folder / "out").value_or("");
        errors = platform::readFile(folder / "err").value_or("");
    }
};

/// The start of a command that runs one of the built programs on the baked assets.
inline std::string withAssets(std::string_view program) {
    return fmt::format("'{}/{}' --assets '{}'", ORLENA_PROGRAM_DIR, program, ORLENA_ASSET_DIR);
}
