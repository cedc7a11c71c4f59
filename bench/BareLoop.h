#pragma once

#include <SDL_image.h>

#include <stdexcept>

#include "platform/render/Sdl.h"

/// What the game is measured against: plain SDL, drawing one opaque full-screen picture and 147 blended
/// squares of 88 points, which is three for each cell of a 7×7 board.
class BareLoop {
public:
    static constexpr int width = 640;
    static constexpr int height = 1138;

    BareLoop() {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window_.reset(SDL_CreateWindow("Bare loop", 0, 0, width, height, SDL_WINDOW_OPENGL));
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
        backdrop_.reset(IMG_LoadTexture(renderer_.get(), ORLENA_ASSET_DIR "/res/game/bg/1.jpg"));
        square_.reset(IMG_LoadTexture(renderer_.get(), ORLENA_ASSET_DIR "/res/tile/1/a.png"));
        if (!backdrop_ || !square_) throw std::runtime_error(SDL_GetError());
        SDL_SetTextureBlendMode(backdrop_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureBlendMode(square_.get(), SDL_BLENDMODE_BLEND);
    }

    void draw() const {
        constexpr int side = 7;
        constexpr int cell = 88;
        SDL_RenderCopy(renderer_.get(), backdrop_.get(), nullptr, nullptr);
        for (int index = 0; index < 3 * side * side; ++index) {
            const SDL_Rect area{12 + index % side * cell, 260 + index / side % side * cell, cell, cell};
            SDL_RenderCopy(renderer_.get(), square_.get(), nullptr, &area);
        }
    }

    /// Waits until the graphics driver has done all that was asked.
    void finish() const {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer_.get(), &corner, platform::imageFormat, &pixel, sizeof pixel);
    }

    void present() const { SDL_RenderPresent(renderer_.get()); }

private:
    platform::SdlPointer<SDL_Window> window_;
    platform::SdlPointer<SDL_Renderer> renderer_;
    platform::SdlPointer<SDL_Texture> backdrop_;
    platform::SdlPointer<SDL_Texture> square_;
};
