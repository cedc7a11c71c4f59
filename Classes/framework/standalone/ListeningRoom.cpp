/*
 * Builds two listening screens on one frame: each init calls titleShow, which sets up the
 * background, the list and the two lower buttons, and has the subclass's createList fill the rows.
 * Music and voice rows store their playback id in a member of the layer, and the stop and back
 * buttons silence whatever that member holds when they are pressed.
 */
#include "framework/standalone/ListeningRoom.h"

#include "data/HubTalk.h"
#include "framework/SceneFlow.h"
#include "framework/Widgets.h"

namespace orlena {
namespace {

constexpr float rowHeight = 70;

constexpr std::pair<const char*, BgmCue> music[] = {
    {"彷徨の少女_1", BgmCue::TITLE},        {"彷徨の少女_2", BgmCue::HUB},
    {"樹海の遺跡", BgmCue::PUZZLE},         {"魔法みたいな朝_1", BgmCue::MORNING},
    {"魔法みたいな朝_2", BgmCue::MORNING2}, {"影の森へようこそ", BgmCue::INVITATION},
};

constexpr std::pair<const char*, SeCue> effects[] = {
    {"CLICK1", SeCue::CLICK1},     {"HARP1", SeCue::HARP1},       {"HARP2", SeCue::HARP2},
    {"HARP3", SeCue::HARP3},       {"HARP4", SeCue::HARP4},       {"MARIMBA1", SeCue::MARIMBA1},
    {"MARIMBA2", SeCue::MARIMBA2}, {"MARIMBA3", SeCue::MARIMBA3}, {"ORGEL1", SeCue::ORGEL1},
    {"ORGEL2", SeCue::ORGEL2},     {"WOOD1", SeCue::WOOD1},       {"PAGE1", SeCue::PAGE1},
    {"WAND1", SeCue::WAND1},       {"WAND2", SeCue::WAND2},       {"WAND3", SeCue::WAND3},
    {"RESET", SeCue::RESET},       {"HIT1", SeCue::HIT1},         {"ERASE2", SeCue::ERASE2},
};

}  // namespace

void ListeningRoom::titleShow(float listHeight, PlaybackId& playback) {
    add(sprite("res/bg/home.jpg"), {.at = frame::centre});
    add(rectangle(frame::size, color::black), {.at = frame::centre, .opacity = 64});
    listView = add(listOfRows({frame::width, listHeight}), {.at = frame::at(0, 0.1)});
    // The rows go into listView, so it has to be set first.
    createList();

    // The id is captured by reference because it changes while the room is open; a copy would keep
    // the value from when the room was built. The caller must therefore pass something that lives
    // as long as the buttons, such as a member of this layer.
    const auto leave = [&playback](Button&) {
        criadx2le::stop(playback);
        flow::toHub(1.2);
    };
    const auto silence = [&playback](Button& sender) {
        buttonMotion(sender, 1, SeCue::ORGEL1);
        criadx2le::stop(playback);
    };
    add(button("res/dialog/cancel.png", leave), {.at = frame::at(0.1, 0.05), .z = 1});
    add(captioned(button("res/dialog/no.png", silence), "停止", style::heavy(44)),
        {.at = frame::at(0.7, 0.05), .z = 1});
}

void ListeningRoom::fillRow(Node& row, std::string text, float fontSize, std::function<void()> play) {
    const auto press = [play = std::move(play)](Button& sender) {
        buttonMotion(sender, 1);
        play();
    };
    // The rows scroll across the moon in the window, which is as white as they are.
    row.add(label(std::move(text), style::heavy(fontSize).outlined({24, 14, 30}, 2).leading(fontSize + 4)),
            {.at = row.fraction(0.1, 0.5), .anchor = Anchor::left, .z = 5});
    row.add(button("res/config/ok.png", press), {.at = row.fraction(0.8, 0.5), .z = 1});
}

bool Sound::init() {
    titleShow(910, bgmPlaybackId);
    return true;
}

void Sound::createList() {
    for (const auto& [name, cue] : music)
        createSetData(fmt::format("BGM {}", name), static_cast<int>(cue), true);
    for (const auto& [name, cue] : effects)
        createSetData(fmt::format("SE {}", name), static_cast<int>(cue), false);
}

void Sound::createSetData(std::string text, int cue, bool isMusic) {
    fillRow(*listView->addRow(rowHeight), std::move(text), 34, [this, cue, isMusic] {
        if (isMusic) {
            // Music would otherwise pile up, since a slot plays cues side by side. The stop comes
            // before the id is overwritten, as the old id is the one to stop.
            criadx2le::stop(bgmPlaybackId);
            bgmPlaybackId = criadx2le::playCueById(SoundSlot::BGM, cue);
        } else {
            // The effect's id is not stored, so effects overlap and the stop button leaves them to
            // run out.
            criadx2le::playCueById(SoundSlot::SE, cue);
        }
    });
}

bool VoiceData::init() {
    titleShow(980, voicePlaybackId);
    return true;
}

void VoiceData::createList() {
    for (const HubTalkLine& talk : loadHubTalk(files(), 1)) createSetData(talk.text, talk.voice);
}

void VoiceData::createSetData(std::string text, int cue) {
    // The bar is 66 high in a row of 70, which leaves a gap of 4 between lines. fillRow measures
    // from the bar, so the text starts at 63, a tenth of 630.
    const auto bar = listView->addRow(rowHeight)->add(rectangle({630, 66}, color::orange),
                                                      {.anchor = Anchor::bottomLeft, .opacity = 64});
    fillRow(*bar, std::move(text), 24, [this, cue] { stopPlayVoice(cue); });
}

}  // namespace orlena
