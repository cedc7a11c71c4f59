/*
 * Makes the backup folder as the panel opens, then shows a button that copies the saves when
 * pressed. A file that copyPlist can read is written again from its parsed rows, not copied byte
 * for byte.
 */
#include "framework/standalone/SaveManagement.h"

#include "framework/Widgets.h"
#include "platform/base/Log.h"

namespace orlena {

bool SaveManagement::init() {
    setScreenVisible(true);
    dataLoad();
    dataShow();
    return true;
}

void SaveManagement::dataLoad() {
    // The closing slash matters because file names are appended to this directly.
    subDir = files().writablePath() + "save_sub/";
    files().createFolder(subDir);
}

void SaveManagement::dataShow() {
    const auto copyAll = [this](Button& sender) {
        buttonMotion(sender, 1);
        for (const std::string& name : files().listFiles(bridgeData->saveDir))
            copyPlist(bridgeData->saveDir + name, subDir);
    };
    addBackdrop(192, color::black, frame::size);
    const auto panel = add(sprite("res/config/frame4.png"), {.at = frame::centre});
    panel->add(optionStr("持ち手＆音量変更", copyAll), {.at = panel->fraction(0.5, 0.92), .z = 1});
    addCloseButton(*panel);
}

void SaveManagement::copyPlist(const std::string& path, const std::string& destination) const {
    // With a save folder of `save/`, the path `save/a.plist` becomes `a.plist`; a path from
    // elsewhere is kept whole.
    const std::string name =
        path.starts_with(bridgeData->saveDir) ? path.substr(bridgeData->saveDir.size()) : path;
    // A damaged save stays where it is, for the game to set aside, and an older backup of it stays too.
    if (const auto rows = files().peekArray(path)) {
        files().writeArray(destination + name, *rows);
    } else {
        platform::log("save", "{} is damaged and was left out of the backup", path);
    }
}

}  // namespace orlena
