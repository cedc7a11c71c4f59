#pragma once

#include <memory>

#include "platform/base/Geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

struct Image;

/// Pixels that the graphics driver holds. They go with their renderer, which a texture may outlive.
class Texture {
public:
    enum class Use { drawnFrom, drawnInto };

    /// Its pixels are undefined until they are written.
    Texture(const std::shared_ptr<SDL_Renderer>& renderer, int width, int height, Use use);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    Size size() const { return size_; }
    /// Null once the renderer has gone, and when the driver refused to make it.
    SDL_Texture* handle() const { return renderer_.expired() ? nullptr : handle_; }
    bool belongsTo(const std::shared_ptr<SDL_Renderer>& renderer) const {
        return renderer_.lock() == renderer;
    }

    /// Puts `image` with its top left corner at the given pixel.
    void write(const Image& image, int x = 0, int y = 0);

private:
    std::weak_ptr<SDL_Renderer> renderer_;
    SDL_Texture* handle_;
    Size size_;
};

}  // namespace platform
