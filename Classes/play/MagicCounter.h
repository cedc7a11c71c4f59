#pragma once

#include "framework/Engine.h"

namespace orlena {

/// The plate at the top of the frame that sets the magics in use against those of the model answer.
/// Its sparks are children of its parent, so that they fly over the rest of the screen.
class MagicCounter : public Node {
public:
    /// A compact one leaves room for the extra mode's plates.
    static std::shared_ptr<MagicCounter> create(bool compact) { return make<MagicCounter>(compact); }
    bool init(bool compact);

    void showCount(int count) { magicCountLabel->setText(std::to_string(count)); }
    void showAnswerCount(int count) { answerCountLabel->setText(std::to_string(count)); }

    /// A spark in the colour of `number` flies from a point of the frame to the plate.
    void flyIn(int number, Vec2 from, std::function<void()> onArrival);
    /// A spark drops off the plate.
    void drop(
        int number, std::function<void()> onGone = [] {});

private:
    NodePtr addSpark(int number, Vec2 point, float scale);

    std::shared_ptr<Label> magicCountLabel;
    std::shared_ptr<Label> answerCountLabel;
};

}  // namespace orlena
