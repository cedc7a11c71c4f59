/*
 * Reads commands from standard input until it ends and answers each with a line of JSON, all
 * through one driver, so state carries over from command to command.
 */
#include <charconv>
#include <iostream>

#include "tools/driver/Commands.h"
#include "tools/driver/Driver.h"

using namespace orlena;
using namespace orlena::driver;

int main(int argc, char** argv) {
    Driver::Options options{.keyStore = platform::KeyStore::desktop};

    const auto takeSeed = [&](const std::string& text) {
        const char* end = text.data() + text.size();
        // The whole text must be a number that fits: "12x" stops early, and "-1" fails because the
        // seed is unsigned.
        const auto [stop, error] = std::from_chars(text.data(), end, options.seed.emplace());
        return error == std::errc{} && stop == end;
    };
    const auto takeNow = [&](const std::string& text) {
        // A text that cannot be read leaves `now` empty and returns false.
        return (options.now = parseLocalTime(text)).has_value();
    };
    const auto drive = [&](const shell::Options& game) {
        options.game = game;
        // Built only here, since the driver reads the seed and time in its constructor.
        Driver driver(options);
        // Flushed line by line: whoever is driving waits for each answer.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << execute(driver, line) << '\n' << std::flush;
    };

    return shell::runProgram(
        {.name = "orlena-drive",
         .description = "Runs Orlena without a window, on commands from standard input: see docs/driver.md.",
         .extraOptions = {{"--seed", "N", "Makes the game's random draws repeat", takeSeed},
                          {"--now", "YYYY-MM-DDTHH:MM:SS", "The local time at frame 0", takeNow}},
         .run = drive},
        argc, argv);
}
