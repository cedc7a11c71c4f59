#pragma once

#include "data/HubTexts.h"
#include "framework/Engine.h"

namespace orlena {

/// A row of the shop: a ware's picture, name and price.
class ItemData : public Button {
public:
    using Handler = std::function<void(ItemData&)>;

    /// A row that cannot be chosen is dimmed and this much smaller.
    static constexpr float refusedScale = 0.9F;

    static std::shared_ptr<ItemData> create(const ShopItem& item, Handler onPress) {
        return std::make_shared<ItemData>(item, std::move(onPress));
    }
    ItemData(ShopItem item, Handler onPress);

    /// Whether a player with so many coins can choose it.
    bool isAffordable(std::int64_t coins) const;
    /// Brightens or dims the row over `seconds`, by whether it can be chosen.
    void showPermit(std::int64_t coins, double seconds);
    /// A new sprite of the ware.
    NodePtr ware() const;

    // The setters change what it remembers, not what it shows.
    const ShopItem& getDetail() const { return detail_; }
    void setDetail(ShopItem item) { detail_ = std::move(item); }
    int getNo() const { return detail_.no; }
    void setNo(int no) { detail_.no = no; }
    int getFrame() const { return detail_.frame; }
    void setFrame(int frame) { detail_.frame = frame; }
    int getCoin() const { return detail_.price; }
    void setCoin(int price) { detail_.price = price; }
    bool getPermit() const { return permit_; }
    void setPermit(bool permit) { permit_ = permit; }

private:
    ShopItem detail_;
    bool permit_ = false;
};

}  // namespace orlena
