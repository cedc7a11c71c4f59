// The scripted events. Each one says when its line is ready, or shows the next line itself.

#include "story/Novel.h"

namespace orlena {

using namespace act;

void Novel::eventData(int event) {
    // Event numbers belong to their story: event 1 is the title card in story 1, the hop in story
    // 6 and the change of scene in story 7.
    const auto is = [&](int story, int number) { return storyNo == story && event == number; };
    if (is(1, 1)) showTitleCard();
    if (storyNo == hubTourStory) e4(event);
    if (is(6, 1)) hopAcross();
    if (is(6, 2)) blackOut();
    if (is(6, 3)) rummage();
    if (is(6, 4)) bringToFront();
    if (is(7, 1)) blackOut([this] { changeSceneInTheDark(); });
}

std::shared_ptr<Sprite> Novel::addBlackScreen() {
    return add(rectangle(frame::size, color::black),
               {.at = frame::centre, .z = Depth::blackScreen, .opacity = 0});
}

void Novel::showTitleCard() {
    constexpr double beat = 1.6;
    const auto black = addBlackScreen();
    const auto title =
        black->add(sprite("res/home/title.png"), {.at = frame::centre, .scale = 0.9, .z = 1, .opacity = 0});
    const auto showTitle = [title] { title->run(sequence(fadeIn(beat), delay(beat), fadeOut(beat))); };
    // Called after showNextLine, as that line may be the one that brings rezu on stage. Only the
    // figure moves; the pose remembered in `cast` stays as it was.
    const auto peepIn = [this] {
        if (!player(rezu)) return;
        player(rezu)->play("1/1");
        player(rezu)->run(MoveKavel::moveTouch(castMoveSeconds, {540, 250}, 0.7));
    };
    // The wait of 3 * 1.6 = 4.8 seconds covers the title's fade in, hold and fade out, which run
    // on the title by themselves. The black then takes another 1.6 seconds to clear.
    runStep(*black, sequence(fadeIn(beat), call(showTitle), delay(3 * beat), fadeOut(beat), showNextLine(),
                             call(peepIn)));
}

void Novel::blackOut(std::function<void()> inTheDark) {
    // Runs three seconds in, after the delay of 1 and the fade of 2, when the black hides the text
    // being emptied and any change of scene.
    const auto clearStage = [this, inTheDark = std::move(inTheDark)] {
        showText({});
        if (inTheDark) inTheDark();
    };
    // removeSelf has to stay last, because the sequence runs on the black screen that it removes.
    runStep(*addBlackScreen(), sequence(delay(1), fadeIn(2), call(clearStage), delay(1.8), fadeOut(1.8),
                                        showNextLine(), removeSelf()));
}

void Novel::changeSceneInTheDark() {
    // createBg adds a picture without removing the current one, so that is taken out here.
    if (background) background->removeFromParent();
    createBg("title");
    playBGM("invitation03");
}

void Novel::hopAcross() {
    constexpr float beyondLeftEdge = -160;
    constexpr Pose start{.position = {800, 260}, .scale = 0.5};
    // The figure starts in the wings and takes only its height and scale from `start`. The x of
    // 800 goes no further than the cast slot.
    createNormalChara({.chara = zedoz, .pose = start});
    // Has to run before showNextLine: dimListener moves a listener to its remembered place, which
    // would send zedoz back towards x 800.
    const auto stayAway = [this] { cast.at(zedoz - 1).pose.position = {beyondLeftEdge, 320}; };
    runStep(*player(zedoz),
            sequence(jumpTo(4, {beyondLeftEdge, start.position.y}, 10, 8), call(stayAway), showNextLine()));
}

void Novel::rummage() {
    // Without zedoz, an empty node keeps the time.
    const NodePtr actor = player(zedoz) ? player(zedoz) : add(container());
    runStep(*actor, sequence(repeat(3, MoveKavel::gasagoso({120, actor->position().y})), showNextLine()));
}

void Novel::bringToFront() {
    if (player(zedoz)) player(zedoz)->setZ(Depth::castInFront);
    // There is no motion to wait for, so the line is ready at once.
    ready = true;
}

}  // namespace orlena
