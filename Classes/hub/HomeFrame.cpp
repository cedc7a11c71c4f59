// What stays across the rooms, and the way from one room to another.

#include "framework/CurrencyHeader.h"
#include "framework/Modal.h"
#include "hub/Home.h"
#include "hub/Tips.h"

namespace orlena {
namespace {

constexpr double roomFade = 0.3;
constexpr int stageRoomVoice = 61;
constexpr int shopVoice = 104;

}  // namespace

// Makes a background for each of the five rooms, invisible at first. Three of them show the same
// picture, yet each needs its own node, because it carries its room's contents and fades
// separately. Opacity cascades so that those contents fade along with it.
void Home::createBg() {
    using enum Room;
    constexpr std::pair<Room, std::string_view> pictures[] = {
        {home, "home"}, {stage, "stage"}, {library, "stage"}, {shop, "item"}, {options, "stage"}};
    for (const auto& [of, picture] : pictures) {
        backgrounds.at(static_cast<std::size_t>(of)) =
            add(sprite(fmt::format("res/bg/{}.jpg", picture)),
                {.at = frame::centre, .opacity = 0, .cascade = true});
    }
}

void Home::createMenu() {
    background(Room::title).run(act::fadeOut(roomFade));
    // The fade changes only the opacity, so the title's button has to be switched off as well.
    informationButton->setEnabled(false);
    // A figure does not fade with its parent.
    if (charaPlayers[0]) charaPlayers[0]->setOpacity(0);
    background(Room::home).run(act::fadeIn(roomFade));

    header = add(CurrencyHeader::create(), {.z = hubZ::header});
    roomTitle = addRoomName(*header);
    const auto footer = add(roomFooter(std::bind_front(&Home::pressRoomButton, this)), {.z = hubZ::footer});
    slideInFrame(*header, *footer);
}

void Home::pressRoomButton(Room target, Button& sender) {
    // An open panel means that the library is already the current room. Going on would slide the
    // shelf back in over the panel.
    if (target == Room::library && isLibraryPanelOpen()) return;
    buttonMotion(sender, roomButtonScale);
    // The shop is built on its first visit. This has to come before `createRoomTitle`, which
    // enables the shop's menu only if it exists.
    if (target == Room::shop && !shopBuilt) createItem();
    // Must come before the switch: it resets the library's shelf and moves the shop out, and the
    // cases below then bring in the one that was chosen.
    createRoomTitle(target);

    switch (target) {
        case Room::home: criadx2le::play(SeCue::ORGEL1); break;
        case Room::stage: stopPlayVoice(stageRoomVoice); break;
        case Room::library:
            criadx2le::play(SeCue::PAGE1);
            libraryMove(LibraryMove::in);
            break;
        case Room::shop:
            stopPlayVoice(shopVoice);
            itemMove(ItemMove::in);
            break;
        case Room::options: stopPlayVoice(voice::settings); break;
        case Room::title: break;
    }
}

void Home::createRoomTitle(Room target) {
    // Pressing the current room's button leaves everything open here, though `pressRoomButton`
    // still goes on to its sound and movement.
    if (target == room) return;
    background(room).run(act::fadeOut(roomFade));
    background(target).run(act::fadeIn(roomFade));
    room = target;
    roomTitle->setText(roomName(room));

    // Whatever was open closes. That calls off any slide that would have made the hub ready again.
    backStageLv();
    libraryMove(LibraryMove::reset);
    if (shopBuilt) itemMove(ItemMove::out);
    // Only a weak pointer is kept, so an overlay that has already gone is passed over.
    if (const auto overlay = roomOverlay.lock()) overlay->close(0.2);
    roomInputReady = true;

    showChara(room == Room::home ? bridgeData->charaNo : 0);
    if (room == Room::home) showHomeBanner();
    slideWorldPanel(room == Room::stage ? lane::middle : lane::right, 0.2);
    // The rooms share one screen and a faded one is still in place, so each menu is enabled only
    // in its own room.
    libraryMenu->setEnabled(room == Room::library);
    if (shopBuilt) shopMenu->setEnabled(room == Room::shop);
    optionMenu->setEnabled(room == Room::options);
}

void Home::showNotice(std::string_view category, int no, std::function<void()> onOk) {
    popIn(Modal::create(category, no), hubZ::dialog)->setOk([onOk = std::move(onOk)](Modal&) {
        criadx2le::play(SeCue::ORGEL1);
        // Most callers give no action, and calling an empty `std::function` would throw.
        if (onOk) onOk();
    });
}

std::shared_ptr<Button> Home::backButton(std::function<void()> goBack, std::string_view picture) {
    constexpr float scale = 0.5F;
    auto back = button(picture, [this, goBack = std::move(goBack)](Button& sender) {
        // A press during a slide is dropped without motion or sound, so a panel cannot be sent
        // back before it has arrived.
        if (!roomInputReady) return;
        buttonMotion(sender, scale, SeCue::ORGEL2);
        goBack();
    });
    back->setScale(scale);
    return back;
}

std::shared_ptr<Button> Home::tipsButton(int tipNo) {
    return bouncingButton("res/extra/tips.png", 0.6F, [this, tipNo] { showTips(tipNo); });
}

void Home::showTips(int tipNo) {
    popIn(Tips::create(tipNo), hubZ::overlay)->createData();
}

}  // namespace orlena
