/*
 * Runs the built programs through a shell and checks their exit status, what they print and what
 * they write. Each command runs to its end in a temporary folder of its own, so relative paths
 * such as "saves" or "nowhere" start there and vanish with it.
 */
#include <gmock/gmock.h>

#include "platform/render/Image.h"
#include "platform/storage/Files.h"
#include "tests/shell/Command.h"

namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

TEST(CommandLine, AnswersBadInputWithOneLineAndAStatus) {
    const TempFolder busy;
    // Must live as long as the loop: one case starts the game on this same folder and expects to
    // be turned away because it is taken.
    const platform::Files claim(ORLENA_ASSET_DIR, busy.path());
    const std::string game = withAssets("orlena");
    const std::string drive = withAssets("orlena-drive");

    // Status 2 goes with arguments that cannot be understood, status 1 with well-formed ones that
    // fail on what they find, such as a folder in use or no display.
    for (const auto& [command, status, complaint] : std::vector<std::tuple<std::string, int, std::string>>{
             {game + " --colour", 2, "--colour"},
             {game + " --size 640", 2, "WxH"},
             {game + " --size 0x0", 2, "WxH"},
             {game + " --scene attic", 2, "sound-room"},
             {game + " --server example.org", 2, "URL"},
             {drive + " --seed 1x", 2, "--seed"},
             {drive + " --now yesterday", 2, "--now"},
             {game + " --data /dev/null/saves", 1, "/dev/null/saves"},
             {game + " --data " + busy.path().string(), 1, busy.path().string()},
             {"'" ORLENA_PROGRAM_DIR "/orlena' --assets nowhere", 1, "nowhere"},
             {game, 1, "no display"},
         }) {
        SCOPED_TRACE(command);
        // Without these variables the plain game has no display to open, wherever the tests run.
        // XDG_DATA_HOME points into the command's own folder, which keeps saves out of the user's
        // home.
        const Command run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME=\"$PWD\" " +
                          command);
        EXPECT_EQ(run.status, status);
        // The pattern must match the whole text, and its middle admits no line break, so a second
        // line of errors fails.
        EXPECT_THAT(run.errors, MatchesRegex("orlena(-drive)?: [^\n]+\n"));
        EXPECT_THAT(run.errors, HasSubstr(complaint));
    }
}

TEST(CommandLine, ExplainsItself) {
    EXPECT_THAT(Command(withAssets("orlena") + " --help").output, HasSubstr("--server URL|local|none"));
    const Command version(withAssets("orlena") + " --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.output, MatchesRegex("Orlena [0-9.]+\n"));
}

TEST(CommandLine, FindsTheAssetsOfAnInstallation) {
    // No --assets is given here, so the program has to find share/orlena by itself. The empty
    // input ends the session at once.
    const Command run(
        fmt::format("mkdir bin share && cp '{}/orlena-drive' bin && ln -s '{}' share/orlena && "
                    "bin/orlena-drive --data saves --server none",
                    ORLENA_PROGRAM_DIR, ORLENA_ASSET_DIR));
    EXPECT_EQ(run.status, 0) << run.errors;
}

TEST(CommandLine, DrivesTheGameLineByLineEvenWithoutItsLocalServer) {
    const TempFolder data;
    // A directory where the database file belongs keeps the local server from opening it.
    std::filesystem::create_directory(data / "server.db");
    const Command run(fmt::format("{} --data '{}' --size 320x569 --server local", withAssets("orlena-drive"),
                                  data.path().string()),
                      fmt::format("wait 0.5\nfly\ndraw 1\nshot {}\n", (data / "shot.png").string()));

    // The unknown command is answered in its turn, and neither ends the session nor changes the
    // exit status.
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output, R"({"ok":true}
{"ok":false,"error":"unknown command: fly"}
{"ok":true}
{"ok":true}
)");
    EXPECT_EQ(platform::Image::measure(data / "shot.png"), platform::Size(320, 569));
}

}  // namespace
