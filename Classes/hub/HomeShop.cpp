// The shop: candles and cans for coins, and coins for a video.

#include "framework/CurrencyHeader.h"
#include "framework/Modal.h"
#include "hub/Home.h"
#include "hub/ItemData.h"

namespace orlena {
namespace {

/// A row of the shop. The item table only has its words; what changes hands is fixed here.
struct Offer {
    int no;
    /// Its height, as a fraction of the frame's.
    double up;
    double slideDelay;
    int voice;
    int price = 0;
    int candles = 0;
    int cans = 0;
};

constexpr int videoRow = 5;
constexpr int videoCoins = 30;
constexpr Offer offers[] = {
    {.no = 1, .up = 0.74, .slideDelay = 0.08, .voice = 105, .price = 5, .candles = 1},
    {.no = 2, .up = 0.64, .slideDelay = 0.12, .voice = 105, .price = 40, .candles = 10},
    {.no = 3, .up = 0.54, .slideDelay = 0.16, .voice = 106, .price = 10, .cans = 1},
    {.no = videoRow, .up = 0.2, .slideDelay = 0.28, .voice = 108},
};

const Offer& offerOf(int no) {
    return *std::ranges::find(offers, no, &Offer::no);
}

}  // namespace

void Home::createItem() {
    shopBuilt = true;
    Node& shopBg = background(Room::shop);
    const auto parked = [](double up) { return Vec2{lane::right, frame::height * up}; };
    shopSliders = {{shopBg.add(sprite("res/home/title_item.png"), {.at = parked(0.87), .scale = 0.7}), 0},
                   {shopBg.add(sprite("res/home/bar1.png"), {.at = parked(0.8), .z = 1}), 0.04}};
    shopBg.add(sprite("res/home/bar1.png"), {.at = frame::at(0.5, 0.47), .z = 1});

    shopMenu = shopBg.add(menu());
    shopMenu->setEnabled(false);
    for (const Offer& offer : offers) {
        shopRows.push_back(shopMenu->add(createItemData(offer.no, parked(offer.up))));
        shopSliders.emplace_back(shopRows.back(), offer.slideDelay);
    }
}

std::shared_ptr<ItemData> Home::createItemData(int no, Vec2 position) {
    auto row = ItemData::create(loadShopItem(files(), no), std::bind_front(&Home::chooseItem, this));
    row->setPosition(position);
    row->showPermit(bridgeData->coin, 0);
    return row;
}

void Home::itemUpdate() {
    for (const auto& row : shopRows) {
        if (row->getFrame() == ShopItem::coinFrame) row->showPermit(bridgeData->coin, 0.3);
    }
}

void Home::itemMove(ItemMove mode) {
    itemUpdate();
    for (const auto& [node, delay] : shopSliders) {
        if (mode == ItemMove::in) {
            slide(*node, lane::middle, {.delay = delay});
        } else {
            park(*node);
        }
    }
}

void Home::chooseItem(ItemData& row) {
    if (row.getFrame() == ShopItem::coinFrame && !row.isAffordable(bridgeData->coin)) {
        buttonMotion(row, ItemData::refusedScale, SeCue::ORGEL2);
        run(MoveKavel::moveBlockMotion());
        return;
    }
    buttonMotion(row, 1);
    stopPlayVoice(offerOf(row.getNo()).voice);

    const auto dialog = popIn(Modal::create(), hubZ::overlay);
    dialog->setTitle(Kavel::createModalString("item", 1).first);
    dialog->setString(row.getDetail().question);
    dialog->setStringPosition(dialog->getWinSize().fraction(0.5, 0.44));
    const auto socket = dialog->add(sprite("res/item/back.png"), {.at = frame::at(0.5, 0.575)});
    socket->add(row.ware(), {.at = socket->centre()});
    dialog->setYes([this, no = row.getNo()](Modal& self) {
        self.accept(SeCue::RESET);
        if (no == videoRow) {
            showVideo();
        } else {
            trade(no);
        }
    });
}

void Home::trade(int no) {
    const Offer& offer = offerOf(no);
    // The row went by the price in the table, which need not be this one.
    if (bridgeData->coin < offer.price) {
        run(MoveKavel::moveBlockMotion());
        return;
    }
    bridgeData->coin -= offer.price;
    bridgeData->candle += offer.candles;
    bridgeData->can += offer.cans;
    auto [title, text] = Kavel::createModalString("adcomp", offer.cans == 0 ? 1 : 2);
    adComp(no, std::move(title), std::move(text));
    itemUpdate();
}

void Home::onVideoWatched() {
    adComp(videoRow, "", "");
}

void Home::adComp(int kind, std::string title, std::string text) {
    if (kind == videoRow) {
        std::tie(title, text) = Kavel::createModalString("admovie", 1);
        bridgeData->coin += videoCoins;
    }
    bridgeData->saveCurrencies();
    header->refresh();

    const auto dialog = popIn(Modal::create(), hubZ::overlay);
    dialog->setTitle(std::move(title));
    dialog->setString(std::move(text));
    dialog->setOk([](Modal&) { restoreMusicVolume(); });
}

}  // namespace orlena
