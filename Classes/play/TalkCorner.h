#pragma once

#include "framework/Engine.h"

namespace orlena {

/// rezu and her speech bubble at the foot of the frame, in the room that the number pad leaves.
class TalkCorner : public Node {
public:
    static std::shared_ptr<TalkCorner> create(int lv, bool leftHand) {
        return make<TalkCorner>(lv, leftHand);
    }
    bool init(int lv, bool leftHand);

    /// Shows the words and the face that go with a voice.
    void showLine(int voice);
    void moveToGrip(bool leftHand);
    /// Where `buttons` stand in its place, the bubble shows only for a moment after each line, in front of
    /// them.
    void makeFleeting(Node& buttons);

private:
    std::shared_ptr<Figure> talkCharacter;
    std::shared_ptr<Sprite> talkBubble;
    std::shared_ptr<Label> talkLabel;
    int lv_ = 0;
    bool fleeting_ = false;
};

}  // namespace orlena
