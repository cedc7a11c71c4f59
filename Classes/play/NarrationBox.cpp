/*
 * Loads a tutorial's lines once and shows one per call, starting over after the last. The labels
 * stay empty until the first showNextLine.
 */
#include "play/NarrationBox.h"

#include "framework/MoveKavel.h"
#include "framework/Styles.h"

namespace orlena {

NarrationBox::NarrationBox(int tutorialNo, Handler onTap)
    : Button("res/game/talk2.png", "", std::move(onTap)),
      tutorialLines(loadTutorialLines(files(), tutorialNo)) {
    add(sprite("res/novel/next.png"), {.at = fraction(0.8, 0.2), .z = 1})
        ->run(MoveKavel::pulse(1.6, 32, 2, 255));
    tutorialNameLabel = add(label("", style::outlined(32, ink::sand)), {.at = Vec2{156, height() * 0.1}});
    tutorialLineLabel =
        add(label("", style::medium(34, color::black)), {.at = fraction(0.5, 0.46) - Vec2{4, 0}});
}

std::optional<int> NarrationBox::showNextLine() {
    if (tutorialLines.empty()) return std::nullopt;
    // The number runs from 1, with 0 for not yet begun: of three lines, 3 % 3 + 1 leads back to 1.
    // The check above keeps the divisor from being zero.
    tutorialLineNo = tutorialLineNo % static_cast<int>(tutorialLines.size()) + 1;
    const TutorialLine line = findTutorialLine(tutorialLines, tutorialLineNo);
    tutorialNameLabel->setText(line.name);
    tutorialLineLabel->setText(line.text);
    return line.voice;
}

}  // namespace orlena
