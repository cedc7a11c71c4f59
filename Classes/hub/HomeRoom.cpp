// The home room: the three characters and their talk.

#include "data/HubTalk.h"
#include "framework/Widgets.h"
#include "hub/Home.h"

namespace orlena {
namespace {

using namespace act;

constexpr int characterCount = 3;
constexpr int guardian = 3;
/// The line in which the guardian lifts his cap.
constexpr int hornLine = 12;
constexpr float switchScale = 0.7F;
/// What each character says on being called, from character 1.
constexpr std::array switchVoices{31, 98, 165};
/// The story has just shown the player round the house, and its heroine points the way to the trials.
constexpr int progressAfterTour = 6;
constexpr int toTheTrialsVoice = 61;

NodePtr speechBubble(std::string name, std::string text) {
    auto bubble = sprite("res/home/hukidashi1.png");
    bubble->add(label(std::move(name), style::outlined(32, ink::sand)),
                {.at = Vec2{156, bubble->height() * 0.9}});
    bubble->add(label(std::move(text), style::medium(34, color::black)),
                {.at = bubble->fraction(0.5, 0.54) - Vec2{4, 0}});
    bubble->setCascade(true);
    return bubble;
}

}  // namespace

void Home::createChara() {
    Node& homeBg = background(Room::home);
    constexpr std::array<Vec2, characterCount> places{
        {frame::at(0.58, 0), {frame::width * 0.52, 50}, {frame::centre.x, 95}}};
    for (int number = 1; number <= characterCount; ++number) {
        charaPlayers.at(number) =
            homeBg.add(character(number), {.at = places.at(number - 1), .scale = 0.8, .z = 1});
    }
    charaPlayers[guardian]->setPartVisible("horn", false);
    charaPlayers[guardian]->setPartVisible("beard3", false);
    showChara(bridgeData->charaNo);

    homeBg.add(sprite("res/home/cb.png"),
               {.at = Vec2{frame::width * 0.82, 140}, .scale = switchScale, .z = 1});
    homeBg.add(button("res/home/ccb.png", std::bind_front(&Home::switchChara, this)),
               {.at = Vec2{frame::width * 0.93, 140}, .scale = switchScale, .z = 1});
}

void Home::switchChara(Button& sender) {
    if (room != Room::home) return;
    buttonMotion(sender, switchScale, SeCue::ORGEL1);
    if (talkBubble) talkBubble->run(sineInOut(fadeOut(0.2)));
    bridgeData->charaNo = bridgeData->charaNo % characterCount + 1;
    stopPlayVoice(switchVoices.at(bridgeData->charaNo - 1));
    showChara(bridgeData->charaNo);
}

void Home::showChara(int number) {
    for (int i = 1; i <= characterCount; ++i) charaPlayers.at(i)->setOpacity(i == number ? 255 : 0);
}

void Home::showHomeBanner() {
    constexpr Vec2 raised = frame::at(0.5, 0.9);
    add(sprite("res/home/title_home.png"), {.at = raised, .opacity = 0})
        ->run(sequence(MoveKavel::modalUp(0.2, frame::at(0.5, 0.84)), delay(0.8),
                       together(moveTo(0.2, raised), fadeOut(0.2)), removeSelf()));
}

void Home::greet() {
    switch (bridgeData->charaNo) {
        case 1:
            stopPlayVoice(progress == progressAfterTour ? toTheTrialsVoice : Kavel::getRandDiff(60, 62, 63));
            break;
        case 2: stopPlayVoice(Kavel::getRandDiff(110, 111, 113, 114)); break;
        default: stopPlayVoice(Kavel::getRand(178, 181));
    }
}

void Home::createTalk() {
    const int speaker = bridgeData->charaNo;
    Figure& figure = *charaPlayers.at(speaker);
    auto lines = loadHubTalk(files(), speaker);
    std::erase_if(lines, [this](const HubTalkLine& line) { return line.story > progress; });
    const int drawn = lines.empty() ? 0 : drawTalkNumber(static_cast<int>(lines.size()));

    HubTalkLine said;
    for (const HubTalkLine& line : lines) {
        if (line.no != drawn) continue;
        said = line;
        showFace(figure, line.face);
        if (line.voice != 0) stopPlayVoice(line.voice);
    }
    const bool showsHorn = speaker == guardian && drawn == hornLine;
    figure.setPartVisible("horn", showsHorn);
    figure.setPartVisible("stone", !showsHorn);

    if (talkBubble) talkBubble->removeFromParent();
    talkBubble = background(Room::home)
                     .add(speechBubble(loadCharacterName(files(), speaker), said.text),
                          {.at = Vec2{frame::centre.x, 790}, .anchor = Anchor::bottom, .z = 1, .opacity = 0});
    talkBubble->run(sequence(sineInOut(fadeIn(0.1)), delay(said.seconds), sineInOut(fadeOut(0.2))));
}

int Home::drawTalkNumber(int count) {
    std::vector<int> fresh;
    for (int number = 1; number <= count; ++number) {
        if (std::ranges::count(talkHistory, number) == 0) fresh.push_back(number);
    }
    const int drawn = fresh.empty() ? Kavel::getRand(1, count)
                                    : fresh.at(Kavel::getRand(0, static_cast<int>(fresh.size()) - 1));
    talkHistory = {drawn, talkHistory[0], talkHistory[1]};
    return drawn;
}

}  // namespace orlena
