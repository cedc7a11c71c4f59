#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "platform/text/TextStyle.h"

namespace platform {

/// A text. Its size is that of its lines, and it anchors at its centre.
class Label : public Node {
public:
    Label(std::string text, const TextStyle& style);

    const std::string& text() const { return text_; }
    /// Costs nothing when the text is the one already shown.
    void setText(std::string text);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);

protected:
    void draw(Renderer& renderer, const Transform& transform, float alpha) override;

private:
    std::string text_;
    TextStyle style_;
};

std::shared_ptr<Label> label(std::string text, const TextStyle& style);

}  // namespace platform
