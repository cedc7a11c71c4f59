#pragma once

#include "framework/Styles.h"

// Small pieces that many screens show.

namespace orlena {

/// Puts a text in the middle of a button or plate, and returns that node.
template <class T>
std::shared_ptr<T> captioned(std::shared_ptr<T> node, std::string text, const TextStyle& style) {
    node->add(label(std::move(text), style), {.at = node->centre()});
    return node;
}

/// Takes every touch, anywhere on the screen, before what is behind it can.
NodePtr touchShield();

/// One of the captioned buttons along the foot of a dialog or card.
std::shared_ptr<Button> answerButton(std::string_view picture, std::string text, Button::Handler action);

/// A row of the options room, with its caption.
std::shared_ptr<Button> optionStr(std::string text, Button::Handler action);

/// The groove that `style::trackBar` runs in.
std::shared_ptr<Sprite> scrollTrack(float height);

/// The turning, glowing ring that marks what is chosen.
std::shared_ptr<Sprite> selectionRing();

/// The ticking clock of the waiting and pause screens, which blinks `caption` at `gap` below itself.
std::shared_ptr<Sprite> clockEmblem(const NodePtr& caption, float gap);

/// The question mark that hops about in a frame which has nothing to show yet.
NodePtr addQuestionMark(Node& frame);

/// One of the three characters, showing a face.
std::shared_ptr<Figure> character(int number, int face = 1);
/// Changes the face while the body keeps its motion.
void showFace(Figure& figure, int face);

}  // namespace orlena
