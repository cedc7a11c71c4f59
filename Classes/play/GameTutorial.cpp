/*
 * Runs a tutorial's board, from the narrator's box to the handover at the end. The narration moves
 * on a line at a time through createRozododTalk, which is called by a tap on the box and by either
 * way of closing the explanation. While `tutorial` is set, reactions to moves are answered by the
 * teacher's voice lines; otherwise they go on to PuzzleLayer.
 */
#include "play/Game.h"

#include "play/Explanation.h"
#include "play/Letters.h"
#include "play/NarrationBox.h"

namespace orlena {
namespace {

namespace teacher {
constexpr int closer = 202;
constexpr int farther = 203;
constexpr int met = 204;
constexpr int reopened = 205;
constexpr int outOfReach = 206;
constexpr int promising = 207;
constexpr int wellDone = 215;
}  // namespace teacher

/// The sign of the first trial, which joins the corners of its board.
NodePtr trialTriangle() {
    const Vec2 foot = frame::at(0.5, 0.38) + Vec2{0, 2};
    // The base reaches 208 to either side of its middle, 416 in all.
    const Vec2 half{208, 0};
    return triangle(frame::at(0.5, 0.68) - Vec2{0, 1}, foot - half, foot + half, {148, 0, 211});
}

}  // namespace

void Game::createTutorialShow() {
    const bool first = tutorialNo == 1;
    addSurroundings(std::to_string(tutorialNo));
    if (!fromStory) {
        addHudButton("res/game/home.png", {.at = Vec2{60, belowHeader}, .anchor = Anchor::top, .scale = 0.9},
                     [this] { createMoveHome(false); });
    }
    addHudButton(
        "res/game/tips.png", {.at = frame::at(1, 0.89), .anchor = Anchor::right, .scale = 0.5},
        [this] { createExplanation(); }, "res/game/tipss.png");
    addGuide(frame::centre - Vec2{0, 56}, first ? "beard1" : "beard3", [] {});
    if (first) add(trialTriangle(), {.z = 3, .opacity = 64});

    // The box has to be in place before the explanation can open, since closing that card calls
    // createRozododTalk, which uses the box unchecked.
    tutorialTalkBox =
        add(std::make_shared<NarrationBox>(tutorialNo, [this](Button&) { createRozododTalk(); }),
            {.at = first ? frame::at(0.5, 0.2) : frame::at(0.36, 0.28) + Vec2{0, 5}, .scale = 0.78, .z = 4});
    createStage();
    startPlay("res/game/tutorial.png", [this] { createExplanation(); });
}

void Game::createExplanation() {
    const auto narrate = [this] { createRozododTalk(); };
    // OK and the close button get the same handler, so the narration steps on whichever one is
    // pressed.
    popIn(Explanation::create(tutorialNo), dialogZ)->createData(narrate, narrate);
}

void Game::createRozododTalk() {
    // A tutorial without lines yields no voice, and then nothing is played.
    if (const auto voice = tutorialTalkBox->showNextLine()) stopPlayVoice(*voice);
}

void Game::reactTo(Reaction reaction) {
    if (!tutorial) return PuzzleLayer::reactTo(reaction);
    switch (reaction) {
        case Reaction::closer: return stopPlayVoice(teacher::closer);
        case Reaction::met: return stopPlayVoice(teacher::met);
        case Reaction::farther: return stopPlayVoice(teacher::farther);
        case Reaction::reopened:
            // That is a step away too, but the more telling line cuts in.
            stopPlayVoice(teacher::farther);
            return stopPlayVoice(teacher::reopened);
    }
}

void Game::reactToMiss() {
    tutorial ? stopPlayVoice(teacher::outOfReach) : PuzzleLayer::reactToMiss();
}

void Game::tutorialResult() {
    addJumpingWord(*this, word::tutorialClear, 0.45);
    stopPlayVoice(tutorialNo == 1 ? teacher::promising : teacher::wellDone);
    criadx2le::play(SeCue::HARP1);
    // The word needs less than this: its fifth letter starts after 4 * 0.18 = 0.72 seconds and
    // lands 0.4 later, at 1.12.
    after(3, [this] { tutorialEnd(); });
}

void Game::tutorialEnd() {
    if (fromStory) criadx2le::playTap();
    follow(afterTutorial(tutorialNo, fromStory));
}

}  // namespace orlena
