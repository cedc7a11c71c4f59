// The options room.

#include "framework/BuildSettings.h"
#include "framework/Config.h"
#include "framework/Credit.h"
#include "framework/Modal.h"
#include "framework/SceneFlow.h"
#include "framework/Widgets.h"
#include "hub/Home.h"
#include "online/Information.h"
#include "platform/app/System.h"

namespace orlena {
namespace {

constexpr int creditsVoice = 174;
constexpr int deleteVoice = 175;

/// Opens the address that the build names, or else the page that ships with the game.
Button::Handler webPage(std::string_view address, std::string_view shippedPage) {
    return [=](Button& sender) {
        XTLayer::buttonMotion(sender, 1, SeCue::ORGEL1);
        service<System>().openUrl(address.empty() ? fileUrl(files().assetPath(shippedPage))
                                                  : std::string(address));
    };
}

}  // namespace

void Home::createOption() {
    const auto settings = [this](Button& sender) {
        buttonMotion(sender, 1);
        stopPlayVoice(voice::settings);
        roomOverlay = popIn(Config::create(), 0);
    };
    const auto news = [this](Button& sender) {
        buttonMotion(sender, 1, SeCue::ORGEL1);
        roomOverlay = popIn(Information::create(false), 0);
    };
    const auto credits = [this](Button& sender) {
        buttonMotion(sender, 1);
        stopPlayVoice(creditsVoice);
        popIn(Credit::create(), hubZ::overAll);
    };
    const auto erase = [this](Button& sender) {
        buttonMotion(sender, 1);
        stopPlayVoice(deleteVoice);
        askToDeleteSave();
    };
    const std::pair<std::string, Button::Handler> entries[] = {
        {"持ち手＆音量変更", settings},
        {"インフォメーション", news},
        {"クレジット", credits},
        {"セーブデータ消去", erase},
        {"プライバシーポリシー", webPage(build::privacyUrl, "pages/privacy.html")},
        {"公式サイト", webPage(build::productUrl, "pages/product.html")},
        {"お問い合わせ", webPage(build::contactUrl, "pages/contact.html")},
    };

    Node& optionBg = background(Room::options);
    optionBg.add(sprite("res/home/title_config.png"), {.at = Vec2{frame::centre.x, headingY}});
    const auto panel =
        optionBg.add(sprite("res/config/frame3.png"), {.at = frame::at(0.5, 0.45), .cascade = true});
    optionMenu = panel->add(menu());
    optionMenu->setEnabled(false);
    for (int row = 0; const auto& [text, action] : entries) {
        optionMenu->add(optionStr(text, action), {.at = panel->fraction(0.5, 0.92 - 0.14 * row++)});
    }
}

void Home::askToDeleteSave() {
    popIn(Modal::create("save", 1), hubZ::overAll)->setYes([this](Modal& dialog) {
        dialog.accept(SeCue::ORGEL1);
        deleteSave();
    });
}

void Home::deleteSave() {
    if (files().exists(bridgeData->saveDir)) {
        files().removeFolder(bridgeData->saveDir);
        files().createFolder(bridgeData->saveDir);
        preferences().setFlag(Preferences::Flag::ex600, false);
        preferences().setFlag(Preferences::Flag::ex700, false);
    }
    setProgressNo(0);
    bridgeData->titlePass = false;
    stopMusic();
    flow::toHub(leaveFade);
}

void Home::openEditor(Node& entry) {
    if (room != Room::options) return;
    buttonMotion(entry, 1);
    bridgeData->developerSwitch = true;
    stopMusic();
    flow::toEditor(leaveFade);
}

}  // namespace orlena
