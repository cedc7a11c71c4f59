#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "platform/text/TextStyle.h"

namespace platform {

class Label;
class Sprite;

/// One line of text that the player types, on a nine-slice background. It anchors at its centre.
class EditBox : public Node {
public:
    enum class Input { any, digits, password };

    struct Options {
        std::string_view background;
        Size size;
        TextStyle style;
        /// In characters.
        std::size_t maxLength = 100;
        std::string placeholder;
        Color placeholderColor{150, 140, 125};
        Input input = Input::any;
    };

    explicit EditBox(const Options& options);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// `handler` runs whenever editing ends: by Enter, or by a touch elsewhere.
    void onReturn(std::function<void(EditBox&)> handler) { onReturn_ = std::move(handler); }

    // What the keyboard and the input method do to the box that has the focus.
    void insert(std::string_view text);
    /// The text that the input method is still composing; empty when it is done.
    void compose(std::string_view text);
    void backspace();
    /// Ends editing, unless the key only confirms a composition.
    void pressEnter();
    void finish();

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    bool focused() const;
    void refresh();

    Options options_;
    std::string text_;
    std::string composition_;
    std::shared_ptr<Label> label_;
    std::shared_ptr<Sprite> caret_;
    std::function<void(EditBox&)> onReturn_;
};

std::shared_ptr<EditBox> editBox(const EditBox::Options& options);

}  // namespace platform
