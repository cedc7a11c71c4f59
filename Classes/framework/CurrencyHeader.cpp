/*
 * Shows three amounts on a header strip. It does not watch BridgeData, so code that changes an
 * amount there must call refresh() afterwards; show() displays other figures and leaves the record
 * alone.
 */
#include "framework/CurrencyHeader.h"

#include "framework/BridgeData.h"
#include "framework/Styles.h"

namespace orlena {

bool CurrencyHeader::init() {
    setPicture("res/header.png");
    set({.at = frame::at(0.5, 1), .anchor = Anchor::top});
    // Anchored at the right, so longer numbers grow leftwards from a fixed edge.
    const auto counter = [this](double right) {
        return add(label("", style::medium(23, ink::ivory)),
                   {.at = fraction(right, 0.38), .anchor = Anchor::right});
    };
    canLabel = counter(0.58);
    candleLabel = counter(0.77);
    coinLabel = counter(0.97);
    refresh();
    return true;
}

void CurrencyHeader::refresh() {
    const BridgeData& shared = *BridgeData::sharedData();
    show(shared.can, shared.candle, shared.coin);
}

void CurrencyHeader::show(std::int64_t cans, std::int64_t candles, std::int64_t coins) {
    canLabel->setText(std::to_string(cans));
    candleLabel->setText(std::to_string(candles));
    coinLabel->setText(std::to_string(coins));
}

}  // namespace orlena
