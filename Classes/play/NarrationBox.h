#pragma once

#include "data/PlayTalk.h"
#include "framework/Engine.h"

namespace orlena {

/// The box in which a tutorial's narrator speaks, a line at a time and round again.
class NarrationBox : public Button {
public:
    NarrationBox(int tutorialNo, Handler onTap);

    /// Returns the line's voice; none when the tutorial has no lines.
    std::optional<int> showNextLine();

private:
    std::vector<TutorialLine> tutorialLines;
    int tutorialLineNo = 0;
    std::shared_ptr<Label> tutorialNameLabel;
    std::shared_ptr<Label> tutorialLineLabel;
};

}  // namespace orlena
