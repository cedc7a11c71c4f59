#pragma once

#include <array>

#include "framework/Engine.h"

namespace orlena {

/// The eraser and the numbers, fanned round the frame's lower corners, with a ring on the chosen one.
class NumberPad : public Node {
public:
    /// Numbers above `lv` are dimmed, and `lv` itself is chosen. `onWipe` hears the third press of the
    /// eraser in a row.
    static std::shared_ptr<NumberPad> create(int lv, bool leftHand, std::function<void()> onWipe = {}) {
        return make<NumberPad>(lv, leftHand, std::move(onWipe));
    }
    bool init(int lv, bool leftHand, std::function<void()> onWipe);

    /// 1 to 7, or `eraser`.
    int chosen() const { return selectNumber; }
    void moveToGrip(bool leftHand);

    /// The numbers from this one on stand in the far corner, which stays bare until they are needed.
    static constexpr int firstFarNumber = 4;

private:
    static constexpr int buttonCount = 8;

    void press(int number);
    void moveCursor(double seconds, Vec2 point);

    std::array<std::shared_ptr<Button>, buttonCount> numberButtons;
    std::shared_ptr<Sprite> selectCursor;
    std::function<void()> onWipe_;
    int selectNumber = 1;
    int eraserPressCount = 0;
};

}  // namespace orlena
