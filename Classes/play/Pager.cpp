/*
 * Builds a lesson's card and turns its pages. A derived class hands over its Lesson before
 * createData, which makes the parts of the card from it and shows the first page. After that
 * nextStr moves `page` on, and showPage brings the marks, buttons, demonstration and text into
 * line with it. The set methods and createShow all add to the card, so they can be called only
 * once createData has made it.
 */
#include "play/Pager.h"

#include "framework/Widgets.h"

namespace orlena {
namespace {

constexpr float answerScale = 0.58F;
constexpr float closeScale = 0.6F;

}  // namespace

void Pager::createData(Handler onOk, Handler onClose) {
    addBackdrop(lesson_.backdropOpacity);
    cardFrame = add(sprite("res/game/explanation/frame.png"), {.at = frame::centre});
    addButtons(std::move(onOk), std::move(onClose));
    nextMark = cardFrame->add(sprite("res/novel/next.png"), {.at = cardFrame->fraction(0.5, 0.07), .z = 1});
    nextMark->run(MoveKavel::pulse(1.6, 32, 2, 255));
    setTitle(lesson_.title);
    textLabel = cardFrame->add(label("", textStyle), {.at = cardFrame->fraction(0.5, 0.24)});
    // This comes last because it uses the mark, both answer buttons and the text label without
    // checking them.
    showPage();
}

void Pager::addButtons(Handler onOk, Handler onClose) {
    const auto leaving = [this](float scale, Handler handler) {
        return [this, scale, handler = std::move(handler)](Button& sender) {
            buttonMotion(sender, scale, SeCue::ORGEL2);
            // The handlers are optional, and createData's defaults are empty.
            if (handler) handler();
            modalDelete();
        };
    };
    const auto again = [this](Button& sender) {
        buttonMotion(sender, answerScale, SeCue::ORGEL2);
        nextStr();
    };

    constexpr float buttonRow = 36;
    const auto buttons = menu();
    buttons->add(button("res/dialog/cancel.png", leaving(closeScale, std::move(onClose))),
                 {.at = cardFrame->fraction(1, 1) - Vec2{4, 4}, .scale = closeScale});
    okButton = buttons->add(answerButton("res/dialog/yes.png", "OK", leaving(answerScale, std::move(onOk))),
                            {.at = Vec2{cardFrame->width() * 0.75, buttonRow}, .scale = answerScale});
    againButton = buttons->add(answerButton("res/dialog/no.png", "もう一度", again),
                               {.at = Vec2{cardFrame->width() * 0.25, buttonRow}, .scale = answerScale});
    setMenu(buttons);
}

void Pager::nextStr() {
    // A touch that arrives while the card is closing neither sounds nor turns the page.
    if (closing()) return;
    criadx2le::play(SeCue::ORGEL1);
    // Of three pages, the touch on page 3 makes 4, which wraps to 1 and sets allRead; nothing here
    // clears that again.
    if (++page > lesson_.pages.size()) {
        page = 1;
        allRead = true;
    }
    showPage();
}

void Pager::showPage() {
    // With a final page of 3, pages 1 and 2 show the mark and page 3 the two buttons. A value of 0
    // keeps the mark on every page.
    const bool finished = lesson_.finalPage != 0 && page >= lesson_.finalPage;
    nextMark->setVisible(!finished);
    okButton->setVisible(finished);
    againButton->setVisible(finished);
    event();
    textLabel->setText(lesson_.pages.text(page));
}

Demo& Pager::createShow() {
    // The last stage leaves the card here, so a reference from an earlier call must not be used
    // any more. Until the first call demo() has nothing to return.
    if (demo_) demo_->removeFromParent();
    demo_ = cardFrame->add(std::make_shared<Demo>(lesson_.tileSet),
                           {.at = Vec2{cardFrame->width() / 2, 270}, .scale = 0.9});
    return *demo_;
}

void Pager::setTitle(std::string text, Align align) {
    cardFrame->add(
        label(std::move(text), style::heavy(34, ink::ivory).wrapped(textStyle.width).aligned(align)),
        {.at = cardFrame->fraction(0.5, 1) - Vec2{0, 30}});
}

void Pager::setMenu(const std::shared_ptr<Menu>& buttons) {
    cardFrame->add(buttons, {.at = Vec2{}, .z = 1});
}

void Pager::setYes(Button::Handler onYes) {
    cardFrame->add(answerButton("res/dialog/yes.png", "はい", std::move(onYes)),
                   {.at = Vec2{cardFrame->width() * 0.75, 56}, .scale = answerScale, .z = 1});
}

void Pager::setOkData() {
    // This way out calls none of the handlers given to createData.
    cardFrame->add(button("res/dialog/yes.png", [this](Button&) { drop(); }),
                   {.at = cardFrame->fraction(0.5, 0.17), .z = 1});
}

void Pager::drop() {
    // The action ends by removing the layer, after it has slid down by a full frame height.
    close(act::sequence(act::moveTo(0.2, {0, -frame::height}), act::removeSelf()));
}

}  // namespace orlena
