#pragma once

#include <string_view>

#include "platform/render/Picture.h"
#include "platform/scene/Node.h"

namespace platform {

/// A picture, or without one a rectangle of its colour. It anchors at its centre.
///
/// A picture that is damaged or missing still gives its size, from its header where that survives or else
/// from the table of sizes, and is drawn as a dim stand-in of that size. So whatever is laid out by it, or
/// takes touches in its box, still works.
class Sprite : public Node {
public:
    Sprite() { setAnchor(Anchor::centre); }

    /// Shows the whole picture and takes its size. A missing one that gives no size is reported and changes
    /// nothing, but a sprite that has no picture yet then draws as a stand-in once it is given a size.
    bool setPicture(std::string_view name);
    /// Null for a plain rectangle.
    const std::shared_ptr<Picture>& picture() const { return picture_; }
    /// Shows only `source` (pixels from the picture's top left) and takes its size.
    void setTextureRect(const Rect& source);
    /// Lets the sprite take any size: `middle` stretches and the rim around it keeps its thickness.
    void setNineSlice(const Rect& middle) { middle_ = middle; }

    bool flipped() const { return flipped_; }
    /// Mirrors the picture left to right, but not the children.
    void setFlipped(bool flipped) { flipped_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const Transform& transform, float alpha) override;
    bool solid() const override;

    /// In the place of a picture whose pixels turn out to be lost, or of one that gave only its size: a dim
    /// square of the sprite's box. Pixels that are lost from a whole header are known so only once drawn.
    virtual void drawDamaged(Renderer& renderer, const Transform& transform, float alpha);

    /// Swaps the picture for one that takes the same place.
    void exchangePicture(std::shared_ptr<Picture>& other);

private:
    std::shared_ptr<Picture> picture_;
    bool lacksPicture_ = false;
    Rect source_;
    std::optional<Rect> middle_;
    Blend blend_ = Blend::normal;
    bool flipped_ = false;
};

/// A missing picture that the table of sizes lacks gives a sprite of no size, which can still hold children.
std::shared_ptr<Sprite> sprite(std::string_view picture);
std::shared_ptr<Sprite> rectangle(Size size, Color color);
/// Without `middle`, the middle third of the picture stretches.
std::shared_ptr<Sprite> nineSlice(std::string_view picture, Size size, std::optional<Rect> middle = {});

}  // namespace platform
