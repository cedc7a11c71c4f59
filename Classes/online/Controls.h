#pragma once

#include "framework/Widgets.h"
#include "platform/scene/EditBox.h"

// The pieces that the online screens share.

namespace orlena {

/// Of a player or an alliance, in characters.
inline constexpr std::size_t longestName = 12;
/// The scale at which `backButton` and `signButton` rest.
inline constexpr float signScale = 0.5F;

/// The もどる sign. It bounces and sounds the back cue before it calls `action`.
std::shared_ptr<Button> backButton(std::function<void()> action);
/// A sign that leads on.
std::shared_ptr<Button> signButton(std::string caption, Button::Handler action);
/// Dims a button that would do nothing.
void showReady(Button& sign, bool ready);

/// Writes into the band along a panel's top.
void addHeading(Node& panel, std::string text);
/// A faint line across a panel, under or over a list.
void addRule(Node& panel, float y, Color color = ink::brown);

/// A label that shrinks until it is no wider than `width`, for a text that players make.
std::shared_ptr<Label> fittedLabel(std::string text, const TextStyle& style, float width);

/// A box to type at most `length` characters in.
std::shared_ptr<EditBox> entryBox(float width, std::size_t length, std::string placeholder,
                                  EditBox::Input input = EditBox::Input::any);
/// A box for the four digits of an alliance's id or password.
std::shared_ptr<EditBox> digitsBox(float width, std::string placeholder);

}  // namespace orlena
