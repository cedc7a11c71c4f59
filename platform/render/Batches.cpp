/*
 * Collects triangles into batches that share a texture and a blend mode, and draws each batch with
 * one SDL call. `add` boxes a shape and has `batchFor` pick an earlier batch that can take it, or
 * open a new one. `flush` draws the batches in the order in which they were opened, then empties
 * them for reuse.
 */
#include "platform/render/Batches.h"

namespace platform {
namespace {

/// Bounds the search, which would otherwise grow with the square of what is on screen.
constexpr std::size_t furthestLookBack = 24;

Rect boxAround(std::span<const SDL_Vertex> vertices) {
    Vec2 low{vertices.front().position.x, vertices.front().position.y};
    Vec2 high = low;
    for (const SDL_Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

}  // namespace

Batches::Batch& Batches::batchFor(const std::shared_ptr<Texture>& texture, SDL_BlendMode blend,
                                  const Rect& box) {
    const auto overlaps = [&box](const Rect& other) { return !box.intersection(other).empty(); };
    for (std::size_t back = 1; back <= std::min(used_, furthestLookBack); ++back) {
        Batch& earlier = batches_[used_ - back];
        // Tested before the overlap, since a shape may cover others of its own batch: triangles in
        // one batch are drawn in the order in which they were added.
        if (earlier.texture == texture && earlier.blend == blend) return earlier;
        // Going back past this batch would draw the new shape beneath one that it should cover.
        if (std::ranges::any_of(earlier.boxes, overlaps)) break;
    }
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& fresh = batches_[used_++];
    fresh.texture = texture;
    fresh.blend = blend;
    return fresh;
}

void Batches::add(const std::shared_ptr<Texture>& texture, SDL_BlendMode blend,
                  std::span<const SDL_Vertex> vertices) {
    // `boxAround` needs at least one vertex, and `flush` would draw a texture without a handle as
    // plain colour.
    if (vertices.empty() || (texture && texture->handle() == nullptr)) return;
    const Rect box = boxAround(vertices);
    Batch& batch = batchFor(texture, blend, box);
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    batch.boxes.push_back(box);
}

void Batches::flush(SDL_Renderer* renderer) {
    for (Batch& batch : std::span(batches_).first(used_)) {
        SDL_Texture* texture = batch.texture ? batch.texture->handle() : nullptr;
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, batch.blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, batch.blend);
        }
        SDL_RenderGeometry(renderer, texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                           nullptr, 0);
        // Otherwise the idle batch would keep the texture alive after its last use.
        batch.texture.reset();
        batch.vertices.clear();
        batch.boxes.clear();
    }
    used_ = 0;
}

}  // namespace platform
