#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextStyle.h"

namespace platform {

class BitmapFont;
class OutlineFont;
class Picture;

/// A text. Its size is that of its lines, and it anchors at its centre. The node's colour multiplies the
/// style's. It needs the `Fonts` service, and for a bitmap font the `PictureCache`.
class Label : public Node {
public:
    Label(std::string text, const TextStyle& style);

    const std::string& text() const { return text_; }
    /// Costs nothing when the text is the one already shown.
    void setText(std::string text);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);

    int lineCount() const { return layout_.lineCount; }

protected:
    void draw(Renderer& renderer, const Transform& transform, float alpha) override;

private:
    void layOut();
    void drawGlyphs(OutlineFont& font, Renderer& renderer, const Transform& transform, float alpha);
    void drawGlyphs(const BitmapFont& font, Renderer& renderer, const Transform& transform, float alpha);

    std::string text_;
    TextStyle style_;
    Font* font_ = nullptr;
    std::shared_ptr<Picture> page_;
    TextLayout layout_;
    /// Pixels per point when it was last drawn; 0 before that.
    float lastDensity_ = 0;
};

std::shared_ptr<Label> label(std::string text, const TextStyle& style);

}  // namespace platform
