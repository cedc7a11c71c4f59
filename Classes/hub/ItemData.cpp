#include "hub/ItemData.h"

#include "framework/Styles.h"

namespace orlena {

ItemData::ItemData(ShopItem item, Handler onPress)
    : Button(fmt::format("res/item/frame{}.png", item.frame), {},
             [this, onPress = std::move(onPress)](Button&) { onPress(*this); }),
      detail_(std::move(item)) {
    add(ware(), {.at = fraction(0.122, 0.5)});
    add(label(detail_.title, style::heavy(22, {52, 38, 26})),
        {.at = fraction(0.23, 0.73), .anchor = Anchor::left});
    add(label(detail_.explanation, style::medium(15, {59, 44, 32}).aligned(Align::left)),
        {.at = fraction(0.23, 0.34), .anchor = Anchor::left});
    add(label(detail_.priceText, style::heavy(26, ink::cream).shadowed(96, {3, -2})),
        {.at = detail_.frame == ShopItem::videoFrame ? fraction(0.863, 0.338) : fraction(0.885, 0.325)});
}

bool ItemData::isAffordable(std::int64_t coins) const {
    return detail_.frame == ShopItem::coinFrame ? coins >= detail_.price
                                                : detail_.frame == ShopItem::videoFrame;
}

void ItemData::showPermit(std::int64_t coins, double seconds) {
    permit_ = isAffordable(coins);
    run(act::together(act::fadeTo(seconds, permit_ ? 255 : 128),
                      act::scaleTo(seconds, permit_ ? 1 : refusedScale)));
}

NodePtr ItemData::ware() const {
    return sprite(fmt::format("res/item/{}.png", detail_.picture));
}

}  // namespace orlena
