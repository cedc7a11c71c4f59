// Preloaded into a program that draws with SDL, this says when its first frame is in the window.

#include <SDL_render.h>
#include <dlfcn.h>

#include <cstdio>
#include <utility>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present =
        reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool first = true;
    present(renderer);
    if (std::exchange(first, false)) std::fputs("first frame\n", stderr);
}
