#pragma once

#include <SDL_render.h>

#include <memory>
#include <span>
#include <vector>

#include "platform/render/Texture.h"

namespace platform {

/// Gathers triangles into as few draw calls as give the same picture. A change of texture is dear, above
/// all without a graphics card, and a board alternates tiles and numbers cell by cell. So a shape joins an
/// earlier batch of its kind whenever it overlaps nothing that was added in between.
class Batches {
public:
    /// Every three vertices, in pixels, are one triangle. A null texture draws plain colour.
    void add(const std::shared_ptr<Texture>& texture, SDL_BlendMode blend,
             std::span<const SDL_Vertex> vertices);

    /// Draws all that has been added.
    void flush(SDL_Renderer* renderer);

private:
    struct Batch {
        std::shared_ptr<Texture> texture;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        std::vector<SDL_Vertex> vertices;
        /// Around each shape.
        std::vector<Rect> boxes;
    };

    Batch& batchFor(const std::shared_ptr<Texture>& texture, SDL_BlendMode blend, const Rect& box);

    /// Only the first `used_` count; the others keep their memory for the next frame.
    std::vector<Batch> batches_;
    std::size_t used_ = 0;
};

}  // namespace platform
