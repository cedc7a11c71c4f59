#pragma once

#include "platform/scene/Sprite.h"

namespace platform {

/// A picture that acts when a touch ends on it. It works alone or as an item of a `Menu`.
class Button : public Sprite {
public:
    using Handler = std::function<void(Button&)>;

    /// Without `pressed`, or when that is missing or damaged, the button keeps its normal picture.
    Button(std::string_view normal, std::string_view pressed, Handler action);

    void setAction(Handler action) { action_ = std::move(action); }
    /// Leaves the points of its box that `passOn` picks (points of the design area) to whatever lies below.
    void setPassOn(std::function<bool(Vec2)> passOn) { passOn_ = std::move(passOn); }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Whether it, and its menu if it has one, are enabled.
    bool enabled() const;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;
    void drawDamaged(Renderer& renderer, const Transform& transform, float alpha) override;

private:
    friend class Menu;

    bool accepts(Vec2 point) const;
    void setPressed(bool pressed);
    void release(Vec2 point);

    std::shared_ptr<Picture> otherPicture_;
    Handler action_;
    std::function<bool(Vec2)> passOn_;
    bool enabled_ = true;
    bool pressed_ = false;
};

/// A group of buttons that is enabled, hidden or faded as one. A finger may slide from item to item, and
/// where their boxes overlap the nearest item has the touch.
class Menu : public Node {
public:
    Menu();

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled() override;

private:
    std::shared_ptr<Button> itemAt(Vec2 point) const;
    void press(const std::shared_ptr<Button>& item);

    std::weak_ptr<Button> pressed_;
    bool enabled_ = true;
};

std::shared_ptr<Button> button(std::string_view picture, Button::Handler action);
std::shared_ptr<Button> button(std::string_view normal, std::string_view pressed, Button::Handler action);
std::shared_ptr<Menu> menu();

}  // namespace platform
