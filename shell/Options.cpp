/*
 * Describes the command line that the game's programs share, parses it and runs the program with
 * the result. Every option has a `take` function that both stores the text and judges it; `add`
 * turns a refusal into a CLI11 error, and `runProgram` turns errors into a line and an exit
 * status. The defaults must be in `options` before the options are described, as the help quotes
 * them, and `options` must outlive the parsing, as the functions write through references to it.
 */
#include "shell/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <sstream>

#include "app/Application.h"
#include "framework/BuildSettings.h"
#include "platform/storage/Files.h"

namespace orlena::shell {
namespace {

// The folder beside the program wins; the installed one is taken only when that is missing and it
// exists itself. With neither, the answer is still the one beside the program.
std::filesystem::path defaultAssetFolder() {
    std::error_code ignored;
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    const auto beside = programFolder / "assets";
    const auto installed = (programFolder / ORLENA_INSTALLED_ASSETS).lexically_normal();
    return !is_directory(beside, ignored) && is_directory(installed, ignored) ? installed : beside;
}

std::optional<platform::Size> parseSize(const std::string& text) {
    constexpr int smallest = 64;
    constexpr int largest = 8192;
    int width = 0;
    int height = 0;
    char times = 0;
    std::istringstream in(text);
    // Reading the height must run into the end of the text, so "540x960" passes, but "540x960px"
    // does not.
    if (!(in >> width >> times >> height) || times != 'x' || !in.eof()) return std::nullopt;
    if (std::min(width, height) < smallest || std::max(width, height) > largest) return std::nullopt;
    return platform::Size{width, height};
}

bool isServer(const std::string& text) {
    return text == localServer || text == noServer || text.starts_with("http://") ||
           text.starts_with("https://");
}

/// The options that every program has; they write into `options`.
std::vector<Program::Option> commonOptions(Options& options) {
    // The value is stored before it is judged. A refused one is not used, as parsing then throws
    // and the program does not run.
    const auto folderInto = [](std::filesystem::path& folder) {
        return [&folder](const std::string& text) { return !(folder = text).empty(); };
    };
    const std::vector<std::string> scenes = Application::sceneNames();
    return {
        {"--data", "DIR", fmt::format("Where the saves are kept ({})", options.dataFolder.string()),
         folderInto(options.dataFolder)},
        {"--assets", "DIR", "Where the baked assets are", folderInto(options.assetFolder)},
        {"--server", "URL|local|none",
         fmt::format("The game server, for rankings and alliances ({})", options.server),
         [&options](const std::string& text) { return isServer(options.server = text); }},
        {"--size", "WxH", "The size of the window, such as 540x960",
         [&options](const std::string& text) { return (options.size = parseSize(text)).has_value(); }},
        {"--scene", fmt::format("{}", fmt::join(scenes, "|")),
         "Start on a screen that the hub does not lead to",
         [&options, scenes](const std::string& text) {
             // The list is captured by copy, since it is gone by the time that the command line is
             // parsed.
             return std::ranges::count(scenes, options.scene = text) > 0;
         }},
    };
}

void add(CLI::App& commandLine, const std::vector<Program::Option>& options) {
    for (const auto& option : options) {
        // Holds its own copy of the option: the list from `commonOptions` is a temporary that ends
        // before the parsing starts.
        const auto take = [option](const std::string& text) {
            if (option.take(text)) return;
            throw CLI::ValidationError(
                fmt::format("{} takes {}, not \"{}\"", option.name, option.valueName, text));
        };
        commandLine.add_option_function<std::string>(option.name, take, option.help)
            ->type_name(option.valueName);
    }
}

}  // namespace

int runProgram(const Program& program, int argc, char** argv) {
    CLI::App commandLine(program.description, program.name);
    try {
        Options options{platform::defaultDataFolder(), defaultAssetFolder()};
        if (!build::serverUrl.empty()) options.server = build::serverUrl;
        commandLine.set_version_flag("--version", fmt::format("{} {}", Application::title, build::version));
        add(commandLine, commonOptions(options));
        add(commandLine, program.extraOptions);
        commandLine.parse(argc, argv);
        program.run(options);
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        // `Success` is itself a `ParseError`, so it has to be caught first for `--help` not to
        // count as a bad command line.
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.name, error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return 1;
    }
}

}  // namespace orlena::shell
