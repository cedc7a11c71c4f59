/*
 * Fills a dialog card from the limits table of one extra kind. The inherited setup runs first,
 * because everything is drawn on the panel it provides. Then come the title, one row for time, one
 * for moves, and a line giving the number of waves between reductions. If no limits can be loaded,
 * the title is followed by the refusal text alone and no row is added.
 */
#include "hub/ExtraStageTips.h"

#include "data/ExtraLimitsTable.h"
#include "framework/Widgets.h"
#include "play/Ornaments.h"

namespace orlena {
namespace {

constexpr TextStyle valueStyle = style::figures(40);
constexpr TextStyle captionStyle = style::heavy(32, ink::brown);

std::string titleOf(ExtraKind kind) {
    // A 5x5 kind with `difficult` at 1 and `special` at 0 gives "dirov 5x5 難関". A flag with a
    // value other than 1 adds nothing.
    return fmt::format("dirov {0}x{0}{1}{2}", kind.size, kind.difficult == 1 ? " 難関" : "",
                       kind.special == 1 ? " 特殊" : "");
}

}  // namespace

bool ExtraStageTips::init(int size, int difficult, int special) {
    if (!Modal::init()) return false;
    createData({size, difficult, special});
    return true;
}

void ExtraStageTips::createData(ExtraKind kind) {
    Node& card = panel();
    card.add(label(titleOf(kind), style::heavy(30, ink::ivory).wrapped(590)),
             {.at = card.fraction(0.5, 1) - Vec2{0, 35}});

    const auto limits = loadExtraLimits(files(), kind);
    if (!limits) {
        // No run of the kind would start a wave, though training would.
        card.add(label(noChallenge, captionStyle), {.at = card.fraction(0.5, 0.55)});
        return;
    }
    addLimitRow(limits->time, "s", 0.72);
    addLimitRow(limits->moves, "", 0.5);
    card.add(label(fmt::format("{} WAVE毎に減少", limits->wavesPerStep), captionStyle),
             {.at = card.fraction(0.5, 0.34)});
}

// With a first value of 60, a decrease of 5, a lowest value of 20 and the unit "s", the row reads
// 60s, an arrow marked 5, then 20s. `up` is a fraction of the panel's height.
void ExtraStageTips::addLimitRow(const ShrinkingLimit& limit, std::string_view unit, double up) {
    Node& card = panel();
    card.add(label(fmt::format("{}{}", limit.first, unit), valueStyle), {.at = card.fraction(0.22, up)});
    createArrowPoint(limit.decrease, card.fraction(0.5, up) - Vec2{10, 0});
    card.add(label(fmt::format("{}{}", limit.lowest, unit), valueStyle), {.at = card.fraction(0.78, up)});
}

void ExtraStageTips::createArrowPoint(int value, Vec2 position) {
    panel().add(captioned(nudgingArrow(0.9, 0.8F, 1), std::to_string(value), valueStyle.sized(36)),
                {.at = position});
}

}  // namespace orlena
