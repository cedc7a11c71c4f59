/*
 * Shows the logo and title screens, both of which leave for the hub through startTitle. A touch
 * ends either one; the logo also ends by itself once its action has run, 2.5 seconds after it
 * starts.
 */
#include "framework/standalone/OpeningScreen.h"

#include "framework/BuildSettings.h"
#include "framework/SceneFlow.h"

namespace orlena {

void OpeningScreen::startTitle() {
    // The flag is read and set in one step, so a touch during the fade and the call at its end
    // change the scene once between them.
    if (!std::exchange(titleStarted, true)) flow::toHub(1.2);
}

bool LogoScene::init() {
    logoCreate();
    return true;
}

void LogoScene::logoCreate() {
    add(rectangle(frame::size, color::white), {.at = frame::centre});
    add(sprite("logo/logo.png"), {.at = frame::centre})
        ->run(act::sequence(act::delay(1.5), act::fadeOut(1), act::call([this] { startTitle(); })));
}

bool TitleScene::init() {
    titleCreate();
    return true;
}

void TitleScene::titleCreate() {
    constexpr TextStyle small = style::plain(font::arial, 24).outlined(color::white, 1);
    add(sprite("title/bg.jpg"), {.at = frame::centre});
    add(sprite("title/title.png"), {.at = frame::at(0.5, 0.7)});
    add(label(fmt::format("ver : {}", build::version), small),
        {.at = Vec2{5, frame::height - 5}, .anchor = Anchor::topLeft});
    add(label("© Orlena maintainers", small), {.at = Vec2{frame::centre.x, 10}, .anchor = Anchor::bottom});
    add(label("PRESS START", style::plain(font::arial, 32)), {.at = frame::at(0.5, 0.4)})
        ->run(MoveKavel::pulse(1.2, 0, 1.2, 255));
}

}  // namespace orlena
