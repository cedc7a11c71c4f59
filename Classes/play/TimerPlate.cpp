/*
 * Lays out the plates of the extra mode, with their figures set flush right. TimerPlate writes
 * waves and score once and keeps hold of the arrow, bar and time label, which setElapsed and
 * setTimerStage update. The two setters are independent: the colour follows the stage it is given,
 * not the elapsed time.
 */
#include "play/TimerPlate.h"

#include <array>

#include "framework/Styles.h"

namespace orlena {
namespace {

constexpr Vec2 trackStart{68.5, 56.2};
constexpr float trackLength = 1140;
/// Each lasts for two timer stages.
constexpr std::array<Color, 3> barColors{{{156, 201, 49}, {234, 203, 0}, {194, 48, 27}}};

std::shared_ptr<Label> addFigure(Node& plate, std::string text, float size, double right, double up) {
    return plate.add(label(std::move(text), plateDigits(size)),
                     {.at = plate.fraction(right, up), .anchor = Anchor::right, .z = 2});
}

}  // namespace

TextStyle plateDigits(float size) {
    return style::plain(font::game, size, {74, 58, 42});
}

bool TimerPlate::init(int waves, std::int64_t score, float timeLimit) {
    setPicture("res/extra/timer.png");
    timeLimit_ = timeLimit;
    add(sprite("res/extra/mark.png"), {.at = Vec2{50, 55}, .z = 1});
    timerArrow = add(sprite("res/extra/arrow.png"), {.at = trackStart, .anchor = Anchor::left});
    timerBar = add(sprite("res/extra/bar.png"), {.at = trackStart, .anchor = Anchor::left});
    addFigure(*this, std::to_string(waves), 60, 0.217, 0.833);
    // Pads with zeros to six digits, so 1234 reads 001234; a longer score is written in full.
    addFigure(*this, fmt::format("{:06}", score), 54, 0.259, 0.555);
    timeLabel = addFigure(*this, "", 42, 0.19, 0.302);
    // Both setters work on the nodes created above, so they can run only from here on.
    setElapsed(0);
    setTimerStage(0);
    return true;
}

void TimerPlate::setElapsed(float elapsed) {
    constexpr float barWidth = 10;
    const bool runOut = elapsed > timeLimit_;
    // With a limit of 60 and 15 elapsed, the length is 15 / 60 * 1140 = 285, the bar is scaled by
    // 28.5 and the label reads 45.0. A limit of 0 never reaches the division, as any positive time
    // then counts as run out.
    const float length = runOut ? trackLength : elapsed > 0 ? elapsed / timeLimit_ * trackLength : 0;
    timerArrow->setPosition(trackStart + Vec2{length, 0});
    // The lower bound keeps the scale above zero at the start.
    timerBar->setScale({std::max(length / barWidth, 0.01F), 1});
    timeLabel->setText(fmt::format("{:.1f}", runOut ? 0 : timeLimit_ - elapsed));
}

void TimerPlate::setTimerStage(int stage) {
    // Halving maps stages 0 and 1 to green, 2 and 3 to yellow, 4 and 5 to red. From stage 6 on,
    // at() throws.
    timerArrow->setColor(barColors.at(stage / 2));
    timerBar->setColor(barColors.at(stage / 2));
}

bool MovesPlate::init(int moves) {
    setPicture("res/extra/moves.png");
    movesLabel = addFigure(*this, std::to_string(moves), 76, 0.93, 0.27);
    return true;
}

}  // namespace orlena
