/*
 * Wraps one driver texture: it is created against a renderer, filled by copying images in, and
 * destroyed only while that renderer lives, since SDL frees a renderer's textures along with it.
 */
#include "platform/render/Texture.h"

#include "platform/base/Log.h"
#include "platform/render/Image.h"
#include "platform/render/Sdl.h"

namespace platform {

Texture::Texture(const std::shared_ptr<SDL_Renderer>& renderer, int width, int height, Use use)
    : renderer_(renderer),
      handle_(SDL_CreateTexture(renderer.get(), imageFormat,
                                use == Use::drawnInto ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                width, height)),
      size_(width, height) {
    if (handle_ == nullptr) log("render", "no texture of {}x{}: {}", width, height, SDL_GetError());
}

Texture::~Texture() {
    if (handle() != nullptr) SDL_DestroyTexture(handle_);
}

void Texture::write(const Image& image, int x, int y) {
    const SDL_Rect area{x, y, image.width, image.height};
    // The pitch is the bytes from one row to the next, so an image 100 pixels wide has rows of
    // 400.
    SDL_UpdateTexture(handle(), &area, image.pixels.data(), image.width * bytesPerPixel);
}

}  // namespace platform
