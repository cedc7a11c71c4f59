/*
 * Plays a story script one line at a time. The picture, music and text of the first line are set
 * while the scene fades in, and its characters, event and voice follow once the fade has ended.
 * From then on a touch brings both halves of the next line together, but only while `ready` is
 * set. That flag is cleared as each new line starts and is set again at once, by a timed step or
 * by a scripted event. Leaving the story stops the tagged steps and the music before the next
 * scene is asked for.
 */
#include "story/Novel.h"

#include "framework/SceneFlow.h"
#include "framework/Widgets.h"
#include "story/NovelLog.h"

namespace orlena {
namespace {

// Marks the actions that call back into the story, so that storyEnd can stop them without touching
// purely visual motions.
constexpr int stepTag = 1;

/// A background whose pixels turn out to be lost draws nothing, so that the one before it stays in sight.
class Backdrop : public Sprite {
protected:
    void drawDamaged(Renderer& /*renderer*/, const Transform& /*transform*/, float /*alpha*/) override {}
};

}  // namespace

bool Novel::init(int story, bool fromStory) {
    xtTouchEnabled(true);
    storyNo = story;
    this->fromStory = fromStory;
    titleShow();
    debagAdd("Title Show");
    return true;
}

void Novel::titleShow() {
    addTextBox();
    addButtons();
    // Stays invisible until the first stop of the tour moves it to the skip button and fades it
    // in.
    ring = add(selectionRing(),
               {.at = frame::centre, .scale = 0.6, .z = Depth::ring, .opacity = 0, .cascade = true});

    // The first line's picture, music and text come in with the fade; the rest of it waits for its end.
    scriptLines = StoryScript::load(files(), storyNo);
    const StoryLine line = scriptLines.line(lineNo);
    createBg(line.background);
    playBGM(line.music);
    showText(line);

    // These sprites are only held, not added to the scene; createBg makes its own when the line
    // comes.
    for (const StoryLine& coming : scriptLines.lines()) {
        if (!coming.background.empty())
            comingBackgrounds_.push_back(sprite(backgroundPicture(coming.background)));
    }
}

void Novel::addTextBox() {
    textFrame = add(sprite("res/novel/frame.png"),
                    {.at = frame::at(0.5, 0), .anchor = Anchor::bottom, .z = Depth::text});
    nameLabel =
        textFrame->add(label("", style::heavy(34, ink::ivory)), {.at = textFrame->fraction(0.5, 0.78)});
    textLabel =
        textFrame->add(label("", textStyle), {.at = textFrame->fraction(0.5, 0.63), .anchor = Anchor::top});
    textFrame->add(sprite("res/novel/next.png"), {.at = textFrame->fraction(0.5, 0.14), .z = 1})
        ->run(MoveKavel::pulse(1.6, 32, 2.0, 255));
}

void Novel::addButtons() {
    const auto buttons = add(menu(), {.z = Depth::buttons});
    const auto addButton = [&](std::string_view picture, Vec2 point, float scale, auto action) {
        const auto press = [scale, action](Button& sender) {
            buttonMotion(sender, scale, SeCue::ORGEL1);
            action();
        };
        return buttons->add(button(picture, press), {.at = point, .scale = scale});
    };
    const auto leave = [this] { storyEnd(); };
    // Reads lineNo at the moment of the press, so the log reaches the line on screen.
    const auto openLog = [this] { popIn(NovelLog::create(storyNo, lineNo), Depth::text); };

    skipButton = addButton("res/novel/skip.png", {560, frame::height * 0.95}, 0.7F, leave);
    logButton = addButton("res/novel/log.png", {560, frame::height * 0.9}, 0.7F, openLog);
    backButton = addButton("res/novel/back.png", {-4, frame::height * 0.945}, 0.6F, leave);
    // Ends the story just as the skip button does, and is visible only in a replay.
    backButton->set({.anchor = Anchor::left, .visible = !fromStory});
}

void Novel::onTransitionFinished() {
    const StoryLine line = scriptLines.line(lineNo);
    stageLine(line);
    speak(line);
    debagAdd("First Show");
}

void Novel::xtTouchesEnded(Vec2 /*point*/) {
    if (ready) nextStr();
}

void Novel::nextStr() {
    // Has to come before stageLine, which may set the flag again at once. Cleared afterwards, a
    // line without a character would never accept a touch.
    ready = false;
    if (++lineNo > scriptLines.length()) {
        storyEnd();
    } else {
        const StoryLine line = scriptLines.line(lineNo);
        stageLine(line);
        createBg(line.background);
        playBGM(line.music);
        showText(line);
        speak(line);
    }
    debagAdd(fmt::format("Next Show:{}", lineNo));
}

/// A line with an event leaves it to the event to say when the line is ready.
void Novel::stageLine(const StoryLine& line) {
    // Without an event, a line with chara 0 is ready at once and one with chara 3 after the 0.2
    // seconds of its move. With an event the characters still move, but no timer is started.
    const bool timed = line.event == 0;
    if (!timed) {
        eventData(line.event);
    } else if (line.chara == 0) {
        ready = true;
    }
    createChara(line, timed);
}

void Novel::createBg(const std::string& name) {
    if (name.empty()) return;
    auto picture = std::make_shared<Backdrop>();
    // The earlier picture is left in the scene. If this one can't be set, `background` keeps
    // pointing to the earlier one.
    if (picture->setPicture(backgroundPicture(name)))
        background = add(std::move(picture), {.at = frame::centre, .cascade = true});
}

void Novel::playBGM(const std::string& name) {
    // An empty name lets the current music play on, so a script names music only where it changes.
    if (name.empty()) return;
    criadx2le::stop(bgmPlaybackId);
    bgmPlaybackId = criadx2le::playCueByName(SoundSlot::BGM, name);
}

void Novel::showText(const StoryLine& line) {
    nameLabel->setText(line.name);
    textLabel->setText(line.text);
    // Kept apart from the label, so that refuseRoom can put the line back after its own message.
    lineText = line.text;
}

void Novel::speak(const StoryLine& line) {
    if (line.name.empty()) criadx2le::play(SeCue::PAGE1);
    // A voice still playing is cut off only by a line that brings its own.
    if (line.voice.empty()) return;
    criadx2le::stop(voicePlaybackId);
    voicePlaybackId = criadx2le::playCueByName(SoundSlot::VOICE, line.voice);
}

void Novel::storyEnd() {
    // The scene runs on while it fades out. A step left running could show another line, or start music
    // that nobody is left to stop.
    ready = false;
    stopActions(stepTag);
    // Steps run on the layer itself or on nodes added directly to it, such as a black screen or a
    // character, so one level of children is enough.
    for (const NodePtr& child : children()) child->stopActions(stepTag);

    criadx2le::stop(bgmPlaybackId);
    flow::follow(afterStory(storyNo, fromStory));
}

void Novel::runStep(Node& node, Action action) {
    node.run(std::move(action), stepTag);
}

Action Novel::becomeReady() {
    return act::call([this] { ready = true; });
}

Action Novel::showNextLine() {
    return act::call([this] { nextStr(); });
}

}  // namespace orlena
