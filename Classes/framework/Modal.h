#pragma once

#include "framework/Overlay.h"

namespace orlena {

/// The game's one dialog: a title, a text, and either Yes, No and a close button, or OK.
///
///     auto dialog = popIn(Modal::create("game", 1), 10);
///     dialog->setYes([this](Modal& self) { self.accept(SeCue::RESET); retry(); });
class Modal : public Overlay {
public:
    using Handler = std::function<void(Modal&)>;

    static std::shared_ptr<Modal> create() { return make<Modal>(); }
    /// A dialog that shows an entry of the modal text table.
    static std::shared_ptr<Modal> create(std::string_view category, int no);
    static ScenePtr scene() { return sceneOf(create()); }
    bool init();

    void setTitle(std::string text, Align align = Align::centre);
    void setString(std::string text, Align align = Align::centre);
    void setTitleAndStr(std::string_view category, int no, Align titleAlign = Align::centre,
                        Align textAlign = Align::centre);
    /// Points are measured on the panel, whose size is `getWinSize`.
    void setStringPosition(Vec2 point);
    Size getWinSize() const { return winSize; }
    /// The texts and buttons that are added afterwards are laid out for this size.
    void setWinSize(Size size) { winSize = size; }
    /// For an opener that writes on the panel itself; the title and the text have sizes of their own.
    int getFontSize_() const { return fontSize_; }
    void setFontSize_(int size) { fontSize_ = size; }
    Node& panel() { return *dialogFrame; }
    void setFramePosition(Vec2 point) { dialogFrame->setPosition(point); }
    void setMenu(const std::shared_ptr<Menu>& buttons);

    // Yes leaves the closing to `onYes`. No and the close button always close the dialog; they sound the
    // back cue only in the first form.
    void setYes(Handler onYes);
    void setYes(Handler onYes, const Handler& onNo);
    void setYes(Handler onYes, int noVoice, int closeVoice, const Handler& onNo = {});
    /// OK calls `onOk`, if there is one, and closes the dialog without a sound.
    void setOk(Handler onOk = {});
    /// The same on a low panel over an undimmed screen. Set the texts afterwards.
    void setDailyBonusOk(Handler onOk);

    /// For `onYes`: bounces the Yes button and closes the dialog.
    void accept(std::optional<SeCue> cue = {}, float scale = buttonScale);
    void modalDelete() { close(0.3); }

protected:
    /// There is none before `setString`.
    Label& body() { return *bodyLabel; }

private:
    static constexpr float buttonScale = 0.58F;

    /// How No or the close button sounds.
    using Refusal = std::function<void()>;

    void addYesAndNo(Handler onYes, const Refusal& noSound, const Refusal& closeSound, const Handler& onNo);
    void showPanel(std::string_view picture, Vec2 point);

    std::shared_ptr<Sprite> backdrop;
    std::shared_ptr<Sprite> dialogFrame;
    std::shared_ptr<Label> bodyLabel;
    int fontSize_ = 35;
    Size winSize;
    std::shared_ptr<Button> yes_;
};

}  // namespace orlena
