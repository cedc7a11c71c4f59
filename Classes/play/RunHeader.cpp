/*
 * Lays out the best score and the marks for spare lives, and animates the loss of one. After each
 * loss the visible marks should number one less than the lives left, which holds if `dropLife` is
 * called once per life, with the count after the loss.
 */
#include "play/RunHeader.h"

#include "framework/Styles.h"

namespace orlena {
namespace {

constexpr std::string_view canPicture = "res/item/3.png";
// Fractions of the width, rightmost first. The first place is the last to be emptied.
constexpr std::array lifePlaces{0.945, 0.855};

}  // namespace

bool RunHeader::init(Size header, std::int64_t bestScore, int life) {
    constexpr Color gold{249, 245, 195};
    setSize(header);
    add(rectangle({360, 40}, {22, 28, 42}), {.at = Vec2{0.7 * frame::width + 5, 22}});
    add(sprite("res/extra/best.png"), {.at = fraction(0.49, 0.41), .scale = 0.65});
    add(label(std::to_string(bestScore), style::plain(font::number, 22, gold).spaced(1)),
        {.at = fraction(0.8, 0.4), .anchor = Anchor::right});
    add(line(fraction(0.37, 0.18), fraction(0.8, 0.18), 2, gold));

    for (int i = 0; i < std::ssize(lifeMarks); ++i) {
        const auto back =
            add(sprite("res/item/back.png"), {.at = fraction(lifePlaces[i], 0.4), .scale = 0.5});
        // With three lives both cans show, with two only the first, with one none. The backs stay
        // visible, so an empty place can be seen.
        lifeMarks[i] = back->add(sprite(canPicture), {.at = back->centre(), .visible = life - 1 > i});
    }
    return true;
}

void RunHeader::dropLife(int lifeLeft, Node& screen) {
    using namespace act;
    // Going from three lives to two passes 2 and empties the second place; the next loss passes 1
    // and empties the first. With 0 left there is no can to drop, and the call does nothing.
    const int index = lifeLeft - 1;
    if (index < 0 || index >= std::ssize(lifeMarks)) return;
    lifeMarks[index]->setVisible(false);

    const auto bounce = [](double seconds, double across, double height) {
        return jumpTo(seconds, frame::at(across, 0.32), height, 1);
    };
    // A separate can does the flying, added to the screen so that it can cross the whole frame. It
    // starts at the scale of the mark it replaces, grows to full size in the first jump, and
    // removes itself below the lower edge after 2.2 seconds.
    screen
        .add(sprite(canPicture),
             {.at = frame::at(lifePlaces[index], 1) - Vec2{0, 37.2}, .scale = 0.5, .z = 11})
        ->run(sequence(together(bounce(0.6, 0.69, 120), scaleTo(0.6, 1)), bounce(0.5, 0.57, 160),
                       bounce(0.4, 0.44, 140), bounce(0.4, 0.31, 120),
                       jumpTo(0.3, {0.2 * frame::width, -100}, 100, 1), removeSelf()));
}

}  // namespace orlena
