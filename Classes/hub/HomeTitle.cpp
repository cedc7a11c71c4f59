// The logo and the title, which the first hub of a run opens with.

#include "framework/BuildSettings.h"
#include "framework/Credit.h"
#include "framework/Startup.h"
#include "framework/Widgets.h"
#include "hub/Home.h"
#include "online/Information.h"

namespace orlena {
namespace {

using namespace act;

constexpr int letterCount = 11;
constexpr int lastLetter = letterCount - 1;
/// The first letter of the logo's second word.
constexpr int secondWord = 5;
constexpr double logoSeconds = 5.2;
constexpr double uncoverSeconds = 1.2;
/// By character number, from 1.
constexpr std::array titleVoices{59, 112, 177};

}  // namespace

void Home::createTitle() {
    const auto titleLayer = add(sprite("res/bg/title.jpg"), {.at = frame::centre, .cascade = true});
    backgrounds[0] = titleLayer;
    registerCharacters();
    // A new game's heroine has not yet come to the house.
    if (progress >= 1) {
        charaPlayers[0] = titleLayer->add(character(titleCharaNo), {.at = frame::at(0.58, 0), .scale = 0.8});
    }
    titleLayer->add(sprite("res/home/title.png"), {.at = frame::at(0.5, 0.77), .scale = 0.9, .z = 1});
    titleLayer->add(label(fmt::format("© {}", Credit::maintainers), style::outlined(24)),
                    {.at = Vec2{frame::centre.x, 36}, .anchor = Anchor::bottom, .z = 1});
    titleLayer->add(label(fmt::format("ver : {}", build::version), style::plain(font::number, 20)),
                    {.at = Vec2{frame::centre.x, 24}, .z = 1});

    constexpr float scale = 0.6F;
    const auto showNews = [this](Button& sender) {
        buttonMotion(sender, scale, SeCue::ORGEL2);
        roomOverlay = popIn(Information::create(true), 0);
    };
    informationButton = titleLayer->add(button("res/info/information.png", showNews),
                                        {.at = Vec2{40, 40}, .scale = scale, .z = 1});
    informationButton->setEnabled(false);
}

void Home::createLogo() {
    const auto logoCover =
        add(rectangle(frame::size, color::white), {.at = frame::centre, .z = 5, .cascade = true});
    for (int i = 0; i < letterCount; ++i) {
        const Vec2 target = frame::centre + Vec2{-286 + 54 * i + (i >= secondWord ? 32 : 0), 0};
        logoCover
            ->add(sprite(fmt::format("logo/{}.png", i)),
                  {.at = target + Vec2{i == lastLetter ? 60 : 20, 0}, .scale = 0.01, .z = 11})
            ->run(jump(i, 0.1 * i, target));
    }
    logoCover->run(sequence(delay(logoSeconds), fadeOut(uncoverSeconds), removeSelf()));

    after(logoSeconds, [this] { bgmPlaybackId = criadx2le::play(BgmCue::TITLE); });
    after(logoSeconds + uncoverSeconds, [this] {
        informationButton->setEnabled(true);
        stopPlayVoice(titleVoices.at(titleCharaNo - 1));
        debagAdd("Create Voice");
        after(std::max(voiceLength - 0.5, 0.0), [this] { endLogo(); });
    });
}

Action Home::jump(int letter, double delay, Vec2 target) {
    const bool endOfWord =
        letter == 0 || letter == secondWord - 1 || letter == secondWord || letter == lastLetter;
    const double height = endOfWord ? 240 : 140;
    // The last letter dives back under all the others.
    const Action leave = letter == lastLetter ? jumpTo(0.6, target - Vec2{560, 0}, -340, 1)
                                              : jumpTo(0.6, target - Vec2{60, 0}, height, 1);
    return sequence(act::delay(delay), together(jumpTo(0.5, target, height, 1), scaleTo(0.5, 1)),
                    act::delay(2.8), together(leave, sequence(scaleTo(0.3, 1.3), scaleTo(0.3, 0.1))),
                    fadeOut(0.05));
}

void Home::endLogo() {
    tapReady = true;
    debagAdd("Logo End");
    background(Room::title)
        .add(sprite("res/home/start.png"),
             {.at = frame::at(0.5, progress == 0 ? 0.3 : 0.14), .z = 1, .opacity = 0})
        ->run(MoveKavel::pulse(1.6, 255, 1.6, 0));
}

}  // namespace orlena
