/*
 * Assembles a dialog from a dimming backdrop, a picture panel, and the labels and buttons laid on
 * that panel. `init` puts up the panel first, because the texts and buttons are its children and
 * take their places from `winSize`. The setters for Yes, No and OK wrap the caller's handlers in
 * button callbacks, and the refusing and OK paths end in `modalDelete`.
 */
#include "framework/Modal.h"

#include "framework/Widgets.h"

namespace orlena {
namespace {

constexpr float textWidth = 590;
constexpr float buttonRow = 56;

}  // namespace

std::shared_ptr<Modal> Modal::create(std::string_view category, int no) {
    auto dialog = create();
    dialog->setTitleAndStr(category, no);
    return dialog;
}

bool Modal::init() {
    backdrop = addBackdrop(128);
    showPanel("res/dialog/dialog.png", frame::centre);
    return true;
}

void Modal::showPanel(std::string_view picture, Vec2 point) {
    // A new panel takes the old one's title, text and buttons away with it, so whatever must show
    // is added after this. `winSize` follows the new picture and replaces a size given to
    // `setWinSize`.
    if (dialogFrame) dialogFrame->removeFromParent();
    dialogFrame = add(sprite(picture), {.at = point, .cascade = true});
    winSize = dialogFrame->size();
}

void Modal::setTitle(std::string text, Align align) {
    dialogFrame->add(label(std::move(text), style::heavy(34, ink::ivory).wrapped(textWidth).aligned(align)),
                     {.at = winSize.fraction(0.5, 1) - Vec2{0, 35}});
}

void Modal::setString(std::string text, Align align) {
    bodyLabel = dialogFrame->add(
        label(std::move(text), style::medium(32, ink::brown).wrapped(textWidth).aligned(align)),
        {.at = winSize.fraction(0.5, 1) - Vec2{0, 180}});
}

void Modal::setTitleAndStr(std::string_view category, int no, Align titleAlign, Align textAlign) {
    auto [title, text] = Kavel::createModalString(category, no);
    setTitle(std::move(title), titleAlign);
    setString(std::move(text), textAlign);
}

void Modal::setStringPosition(Vec2 point) {
    if (bodyLabel) bodyLabel->setPosition(point);
}

void Modal::setMenu(const std::shared_ptr<Menu>& buttons) {
    dialogFrame->add(buttons, {.at = Vec2{}, .z = 1});
}

void Modal::setYes(Handler onYes) {
    const Refusal backCue = [] { criadx2le::play(SeCue::ORGEL2); };
    addYesAndNo(std::move(onYes), backCue, backCue, {});
}

void Modal::setYes(Handler onYes, const Handler& onNo) {
    addYesAndNo(std::move(onYes), {}, {}, onNo);
}

void Modal::setYes(Handler onYes, int noVoice, int closeVoice, const Handler& onNo) {
    // The inner lambda holds the cue by value, because it is played long after `saying` has
    // returned.
    const auto saying = [](int cue) { return [cue] { criadx2le::playCueById(SoundSlot::VOICE, cue); }; };
    addYesAndNo(std::move(onYes), saying(noVoice), saying(closeVoice), onNo);
}

void Modal::addYesAndNo(Handler onYes, const Refusal& noSound, const Refusal& closeSound,
                        const Handler& onNo) {
    const auto refusing = [this, &onNo](const Refusal& sound) {
        // `onNo` is copied here, since the buttons outlive this call and the reference need not.
        // It runs before the closing, and may close the dialog itself: a second `close` is
        // ignored.
        return [this, sound, onNo](Button& sender) {
            buttonMotion(sender, 0.7F);
            if (sound) sound();
            if (onNo) onNo(*this);
            modalDelete();
        };
    };
    const auto agree = [this, onYes = std::move(onYes)](Button&) {
        if (onYes) onYes(*this);
    };

    const auto buttons = menu();
    // Kept for `accept`, which bounces it. On a panel 600 wide, Yes stands at x 450 and No at 150.
    yes_ = buttons->add(answerButton("res/dialog/yes.png", "はい", agree),
                        {.at = Vec2{winSize.width * 0.75, buttonRow}, .scale = buttonScale});
    buttons->add(answerButton("res/dialog/no.png", "いいえ", refusing(noSound)),
                 {.at = Vec2{winSize.width * 0.25, buttonRow}, .scale = buttonScale});
    buttons->add(button("res/dialog/cancel.png", refusing(closeSound)),
                 {.at = Vec2{winSize.width - 4, winSize.height - 4}, .scale = 0.6});
    setMenu(buttons);
}

void Modal::setOk(Handler onOk) {
    const auto confirm = [this, onOk = std::move(onOk)](Button&) {
        if (onOk) onOk(*this);
        modalDelete();
    };
    const auto buttons = menu();
    buttons->add(answerButton("res/dialog/yes.png", "OK", confirm),
                 {.at = Vec2{winSize.width / 2, buttonRow}, .scale = buttonScale});
    setMenu(buttons);
}

void Modal::setDailyBonusOk(Handler onOk) {
    // The dimming goes, but the layer still swallows touches meant for the screen below.
    backdrop->setOpacity(0);
    showPanel("res/dialog/dialog2.png", frame::at(0.5, 0.3));
    setOk(std::move(onOk));
}

void Modal::accept(std::optional<SeCue> cue, float scale) {
    if (cue) criadx2le::play(*cue);
    // A dialog made with `setOk` has no Yes button to bounce.
    if (yes_) buttonMotion(*yes_, scale);
    modalDelete();
}

}  // namespace orlena
