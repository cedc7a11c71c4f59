#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

/// Gives SDL's objects back to it. For source files only: headers stay free of SDL.
struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// The layout of `Image::pixels`.
inline constexpr Uint32 imageFormat = SDL_PIXELFORMAT_ARGB8888;
inline constexpr int bytesPerPixel = 4;

}  // namespace platform
