#pragma once

#include "framework/Engine.h"

namespace orlena {

/// The strip along the top of the frame that counts cans, candles and coins. It anchors at its top edge.
class CurrencyHeader : public Sprite {
public:
    static std::shared_ptr<CurrencyHeader> create() { return make<CurrencyHeader>(); }
    bool init();

    /// Shows what `BridgeData` holds now.
    void refresh();
    void show(std::int64_t cans, std::int64_t candles, std::int64_t coins);

private:
    std::shared_ptr<Label> canLabel;
    std::shared_ptr<Label> candleLabel;
    std::shared_ptr<Label> coinLabel;
};

}  // namespace orlena
