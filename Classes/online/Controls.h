#pragma once

#include "framework/Widgets.h"
#include "platform/scene/EditBox.h"

// The pieces that the online screens share.

namespace orlena {

/// The もどる sign. It bounces and sounds the back cue before it calls `action`.
std::shared_ptr<Button> backButton(std::function<void()> action);

/// A faint line across a panel, under or over a list.
void addRule(Node& panel, float y, Color color = ink::brown);

/// A label that shrinks until it is no wider than `width`, for a text that players make.
std::shared_ptr<Label> fittedLabel(std::string text, const TextStyle& style, float width);

/// A box to type at most `length` characters in.
std::shared_ptr<EditBox> entryBox(float width, std::size_t length, std::string placeholder,
                                  EditBox::Input input = EditBox::Input::any);

}  // namespace orlena
