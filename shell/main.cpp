/*
 * Plays the game in a desktop window, with sound, until the player closes it.
 */
#include "shell/EventLoop.h"
#include "shell/Host.h"

using namespace orlena::shell;
using namespace platform;

namespace {

void play(const Options& options) {
    Host host(options, {.audio = Audio::Output::device, .keyStore = KeyStore::desktop},
              Window::Kind::desktop);
    host.launch();
    // The loop is made after the launch and ends before the host that it refers to.
    for (EventLoop loop(host); loop.runFrame();) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    return runProgram(
        {.name = "orlena", .description = "A number-placement puzzle in a witch's forest.", .run = play},
        argc, argv);
}
