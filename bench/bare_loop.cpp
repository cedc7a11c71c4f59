// The bare loop as a program of its own, for its start and its memory.

#include "bench/BareLoop.h"

int main() {
    const BareLoop loop;
    while (SDL_QuitRequested() == 0) {
        loop.draw();
        loop.present();
        SDL_Delay(16);
    }
}
