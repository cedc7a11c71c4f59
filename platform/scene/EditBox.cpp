/*
 * Edits one line of UTF-8 text and shows it with a caret. Input changes the committed text or the
 * composition, and refresh then lays out the label and caret from both. The focus is kept in the
 * Director: a touch that ends on the box sets it, and finish clears it before the return handler
 * runs.
 */
#include "platform/scene/EditBox.h"

#include "platform/base/Service.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/text/Label.h"

namespace platform {
namespace {

constexpr float padding = 12;

// In UTF-8 a byte of the form 10xxxxxx continues a character. For é, bytes C3 A9, the first masks
// to C0 and starts one, the second masks to 80 and does not.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

/// The part of the box in which text can be seen.
class Field : public Node {
public:
    explicit Field(Size size) {
        setSize(size);
        setClipping(true);
    }
};

}  // namespace

EditBox::EditBox(const Options& options) : options_(options) {
    setSize(options.size);
    setAnchor(Anchor::centre);
    setCascade(true);
    setTouchMode(TouchMode::swallowing);

    add(nineSlice(options.background, options.size), {.at = centre()});
    const auto field =
        add(std::make_shared<Field>(Size{width() - 2 * padding, height()}), {.at = Vec2{padding, 0}});
    label_ = field->add(label("", options.style), {.anchor = Anchor::left});
    caret_ = add(rectangle({2, options.style.size}, options.style.color));
    caret_->run(act::forever(act::fadeIn(0), act::delay(0.5), act::fadeOut(0), act::delay(0.5)));
    refresh();
}

void EditBox::setText(std::string_view text) {
    // Going through insert applies the same filter and length limit as typing.
    text_.clear();
    insert(text);
}

void EditBox::insert(std::string_view text) {
    std::size_t count = characterCount(text_);
    for (const char byte : text) {
        const bool control = static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
        if (control || (options_.input == Input::digits && (byte < '0' || byte > '9'))) continue;
        // Only a first byte is counted, so the limit cannot split a character. With a limit of 3
        // and "ab" present, inserting "cde" adds c and stops at d.
        if (startsCharacter(byte) && ++count > options_.maxLength) break;
        text_ += byte;
    }
    compose({});
}

void EditBox::compose(std::string_view text) {
    composition_ = text;
    refresh();
}

void EditBox::backspace() {
    if (!composition_.empty()) return;  // the input method has the key
    // Bytes go until a first byte has gone: "aé" loses A9, then C3, and leaves "a".
    while (!text_.empty()) {
        const char last = text_.back();
        text_.pop_back();
        if (startsCharacter(last)) break;
    }
    refresh();
}

void EditBox::pressEnter() {
    if (composition_.empty()) finish();
}

void EditBox::finish() {
    if (!focused()) return;
    // With the focus gone, compose() redraws the box without its caret, and a handler that calls
    // finish() again gets no second run.
    service<Director>().setEditing(nullptr);
    compose({});
    if (onReturn_) onReturn_(*this);
}

bool EditBox::onTouchBegan(const Touch& touch) {
    return covers(touch.location);
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (!covers(touch.location)) return;
    service<Director>().setEditing(std::static_pointer_cast<EditBox>(shared_from_this()));
    refresh();
}

bool EditBox::focused() const {
    return service<Director>().editing().get() == this;
}

void EditBox::refresh() {
    std::string shown = text_ + composition_;
    if (options_.input == Input::password) shown.assign(characterCount(shown), '*');
    const bool empty = shown.empty();
    label_->setStyle(empty ? options_.style.colored(options_.placeholderColor) : options_.style);
    label_->setText(empty ? options_.placeholder : shown);

    // A long text slides left to keep its end in sight while it is typed, and shrinks to fit afterwards.
    const float room = width() - 2 * padding;
    // With a room of 200, a text 250 wide is scaled to 0.8 when unfocused. When focused it keeps
    // its size, spare is -50, and starting at -50 puts its end at the right edge.
    label_->setScale(focused() || label_->width() <= room ? 1 : room / label_->width());
    const float spare = room - label_->bounds().size.width;
    const float start =
        options_.style.align == Align::centre ? std::min(spare / 2, spare) : std::min(0.0F, spare);
    // A placeholder counts as no width, so the caret stands at its start.
    const float textWidth = empty ? 0 : label_->width();
    label_->setPosition({start, height() / 2});
    caret_->set({.at = Vec2{padding + start + textWidth + 1, height() / 2}, .visible = focused()});
}

std::shared_ptr<EditBox> editBox(const EditBox::Options& options) {
    return std::make_shared<EditBox>(options);
}

}  // namespace platform
