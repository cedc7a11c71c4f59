/*
 * Shows a rank on its plate and shrinks the figures as the number grows longer. Repeated news of
 * the same rank leaves the label alone.
 */
#include "play/RankPlate.h"

#include <array>

#include "play/TimerPlate.h"

namespace orlena {
namespace {

struct Fit {
    float size;
    float y;
};
constexpr size_t digitsAtFullSize = 3;
/// For three digits or fewer, then four, five and six.
constexpr std::array<Fit, 4> fits{{{84, 41}, {64, 42}, {56, 43}, {48, 44}}};

}  // namespace

bool RankPlate::init() {
    setPicture("res/extra/rank.png");
    rankLabel =
        add(label("????", plateDigits(fits[0].size)), {.at = Vec2{width() * 0.768, fits[0].y}, .z = 2});
    return true;
}

void RankPlate::rankUpdate(std::int64_t rank) {
    // The test for 0 comes first, so no news does not overwrite the rank remembered in `shown_`.
    if (rank == 0 || std::exchange(shown_, rank) == rank) return;
    const std::string digits = std::to_string(rank);
    // Taking the maximum first keeps the unsigned subtraction from wrapping: 7 gives 0, and 12345
    // gives 2, which is size 56 at height 43.
    const size_t excess = std::max(digits.size(), digitsAtFullSize) - digitsAtFullSize;
    const bool tooLong = excess >= fits.size();
    // Seven digits or more have no fit, so question marks in the four-digit size stand in for
    // them.
    const Fit fit = fits[tooLong ? 1 : excess];
    rankLabel->setText(tooLong ? "?????" : digits);
    rankLabel->setStyle(plateDigits(fit.size));
    rankLabel->setPosition({rankLabel->position().x, fit.y});
}

}  // namespace orlena
