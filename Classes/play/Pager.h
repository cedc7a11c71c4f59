#pragma once

#include "data/PageTable.h"
#include "framework/Overlay.h"
#include "play/Demo.h"

namespace orlena {

/// A lesson on a card: one page of text at a time under a little demonstration. Every touch turns the page,
/// and the last is followed by the first, until the card begins to close.
///
///     popIn(Tips::create(1), 10)->createData();
class Pager : public Overlay {
public:
    using Handler = std::function<void()>;

    static constexpr TextStyle textStyle = style::heavy(32, ink::brown).leading(38).wrapped(590);

    /// Builds the card and shows page 1. OK and the close button call their handler before they close it.
    void createData(Handler onOk = {}, Handler onClose = {});
    void nextStr();
    void modalDelete() { close(0.3); }

    void setTitle(std::string text, Align align = Align::centre);
    void setMenu(const std::shared_ptr<Menu>& buttons);
    /// Adds a Yes button, which leaves the closing to `onYes`.
    void setYes(Button::Handler onYes);
    /// Adds a bare button that drops the card.
    void setOkData();

protected:
    /// What sets one lesson apart, other than its demonstrations.
    struct Lesson {
        std::string title;
        PageTable pages;
        /// The page that offers OK and "once more"; 0 when none does.
        int finalPage = 0;
        int tileSet = 1;
        int backdropOpacity = 0;
    };

    void setLesson(Lesson lesson) { lesson_ = std::move(lesson); }
    /// Demonstrates `page`, which has just come up.
    virtual void event() = 0;
    /// An empty stage in place of the last one.
    Demo& createShow();
    /// The stage as the pages before have left it.
    Demo& demo() { return *demo_; }
    /// Drops out of the bottom of the frame.
    void drop();

    void xtTouchesEnded(Vec2 /*point*/) override { nextStr(); }

    /// Counted from 1.
    int page = 1;
    /// The pages have come round to the first again.
    bool allRead = false;

private:
    void addButtons(Handler onOk, Handler onClose);
    void showPage();

    Lesson lesson_;
    std::shared_ptr<Sprite> cardFrame;
    std::shared_ptr<Label> textLabel;
    std::shared_ptr<Button> okButton;
    std::shared_ptr<Button> againButton;
    std::shared_ptr<Sprite> nextMark;
    std::shared_ptr<Demo> demo_;
};

}  // namespace orlena
