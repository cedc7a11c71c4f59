/*
 * Turns touches into presses, either for a button on its own or for a menu that picks among its
 * child buttons. A button on its own takes the touch, shows its other picture while held and runs
 * its action on release. A button directly inside a menu declines touches; the menu follows the
 * finger, keeps a weak reference to the pressed item and moves the press as the finger slides.
 * Both paths end in Button::release, which checks the point again before acting.
 */
#include "platform/scene/Button.h"

#include "platform/base/Service.h"

namespace platform {
namespace {

const Menu* menuOf(const Button& item) {
    return dynamic_cast<const Menu*>(item.parent());
}

}  // namespace

Button::Button(std::string_view normal, std::string_view pressed, Handler action)
    : action_(std::move(action)) {
    setPicture(normal);
    if (!pressed.empty()) otherPicture_ = service<PictureCache>().find(pressed);
    setCascade(true);
    setTouchMode(TouchMode::swallowing);
}

bool Button::enabled() const {
    const Menu* owner = menuOf(*this);
    return enabled_ && (owner == nullptr || owner->enabled());
}

bool Button::accepts(Vec2 point) const {
    return enabled() && shown() && touchable() && covers(point) && !(passOn_ && passOn_(point));
}

void Button::setPressed(bool pressed) {
    // Only a change of state exchanges the pictures; a repeated setPressed(true) would otherwise
    // swap the normal one back in.
    if (std::exchange(pressed_, pressed) != pressed) exchangePicture(otherPicture_);
}

void Button::drawDamaged(Renderer& renderer, const Transform& transform, float alpha) {
    // Better the normal picture than a stand-in while the button is held, from now on.
    if (pressed_ && otherPicture_ && picture()) {
        exchangePicture(otherPicture_);
        otherPicture_.reset();
        return Sprite::draw(renderer, transform, alpha);
    }
    Sprite::drawDamaged(renderer, transform, alpha);
}

void Button::release(Vec2 point) {
    // The press is undone before the action runs, so a handler finds the button already released.
    setPressed(false);
    // A copy, since the action may replace itself.
    if (const Handler action = action_; action && accepts(point)) action(*this);
}

bool Button::onTouchBegan(const Touch& touch) {
    // Refusing here leaves the touch to the menu, which can then pass it from item to item.
    if (menuOf(*this) != nullptr || !accepts(touch.location)) return false;
    setPressed(true);
    return true;
}

void Button::onTouchMoved(const Touch& touch) {
    setPressed(accepts(touch.location));
}

void Button::onTouchEnded(const Touch& touch) {
    release(touch.location);
}

void Button::onTouchCancelled() {
    setPressed(false);
}

Menu::Menu() {
    setCascade(true);
    setTouchMode(TouchMode::swallowing);
}

std::shared_ptr<Button> Menu::itemAt(Vec2 point) const {
    // bounds() is in the menu's space, so the point is brought there once and kept in the lambda.
    const auto distance = [local = fromWorld(point)](const Button& item) {
        return (item.bounds().centre() - local).length();
    };
    std::shared_ptr<Button> nearest;
    for (const auto& child : children()) {
        auto item = std::dynamic_pointer_cast<Button>(child);
        if (item && item->accepts(point) && (!nearest || distance(*item) < distance(*nearest))) {
            nearest = std::move(item);
        }
    }
    return nearest;
}

void Menu::press(const std::shared_ptr<Button>& item) {
    // Released first even when it is the same item, which then ends up pressed again.
    if (const auto previous = pressed_.lock()) previous->setPressed(false);
    pressed_ = item;
    if (item) item->setPressed(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    press(itemAt(touch.location));
    return !pressed_.expired();
}

void Menu::onTouchMoved(const Touch& touch) {
    press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    press(nullptr);
    // The item under the finger now is the one that fires, whichever was pressed before.
    if (const auto item = itemAt(touch.location)) item->release(touch.location);
}

void Menu::onTouchCancelled() {
    press(nullptr);
}

std::shared_ptr<Button> button(std::string_view picture, Button::Handler action) {
    return button(picture, {}, std::move(action));
}

std::shared_ptr<Button> button(std::string_view normal, std::string_view pressed, Button::Handler action) {
    return std::make_shared<Button>(normal, pressed, std::move(action));
}

std::shared_ptr<Menu> menu() {
    return std::make_shared<Menu>();
}

}  // namespace platform
