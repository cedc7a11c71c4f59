// The characters of a story: whoever speaks stands in the light, and the others step back.

#include "data/Rows.h"
#include "framework/Widgets.h"
#include "story/Novel.h"

namespace orlena {
namespace {

constexpr Color listenerShade{96, 96, 96};
// Subtracted from the scale, not multiplied with it: a character shown at 0.6 listens at 0.55.
constexpr float listenerShrink = 0.05F;
constexpr float listenerStepBack = 20;

/// In this story zedoz has spent his beard on the first lesson.
constexpr int beardlessStory = 2;

void dressZedoz(Figure& figure, int story) {
    figure.setPartVisible("horn", false);
    const bool fullBeard = story != beardlessStory;
    // The third part stands in for the other three: either 1, 2 and 4 show, or 3 alone.
    for (const char* part : {"beard1", "beard2", "beard4"}) figure.setPartVisible(part, fullBeard);
    figure.setPartVisible("beard3", !fullBeard);
}

}  // namespace

void Novel::createChara(const StoryLine& line, bool timed) {
    if (line.chara == 0) return;
    if (line.chara >= 1 && line.chara <= castSize) {
        const std::vector<MoveItem> moveItems = StoryScript::moveparser(line.move);
        for (CastSlot& slot : cast) {
            if (slot.onStage && slot.chara != line.chara) dimListener(slot, moveItems);
        }
        lightSpeaker(line);
    }
    // Matches the length of the moves started above, so a touch counts only once the characters
    // have arrived.
    if (timed) runStep(*this, act::sequence(act::delay(castMoveSeconds), becomeReady()));
}

void Novel::dimListener(CastSlot& slot, const std::vector<MoveItem>& moveItems) {
    // Needs a slot that is on stage, because only then is the figure sure to exist.
    Figure& figure = *player(slot.chara);
    // The step back is not stored in the slot. A character remembered at x 400 listens at 420, or
    // at 380 when flipped, and stays there however many lines it listens to.
    Vec2 place = slot.pose.position + Vec2{slot.pose.flip ? -listenerStepBack : listenerStepBack, 0};
    // A move from the script replaces the remembered pose and is used without the step back. A
    // later line without a move steps back from this new place.
    if (const auto* move =
            findLast(moveItems, [&](const MoveItem& item) { return item.chara == slot.chara; })) {
        slot.pose = move->pose;
        place = slot.pose.position;
        figure.setFlipped(slot.pose.flip);
    }
    figure.setColor(listenerShade);
    figure.run(MoveKavel::moveTouch(castMoveSeconds, place, slot.pose.scale - listenerShrink));
}

void Novel::lightSpeaker(const StoryLine& line) {
    CastSlot& slot = cast.at(line.chara - 1);
    // A newcomer is placed off screen first, so that the move below slides it in.
    if (!slot.onStage) createNormalChara(line);
    slot.pose = line.pose;

    Figure& figure = *player(line.chara);
    showFace(figure, line.face);
    figure.setFlipped(line.pose.flip);
    figure.setColor(color::white);
    figure.run(MoveKavel::moveTouch(castMoveSeconds, line.pose.position, line.pose.scale));
}

/// The character waits in the wings, on the side that it faces away from.
void Novel::createNormalChara(const StoryLine& line) {
    if (line.chara < 1 || line.chara > castSize) return;
    // The height is already that of the line's pose, so the character comes in level.
    const Vec2 wings{frame::width * (line.pose.flip ? -0.5 : 1.5), line.pose.position.y};
    const auto figure =
        add(character(line.chara, line.face), {.at = wings, .scale = line.pose.scale, .z = Depth::cast});
    figure->setFlipped(line.pose.flip);
    if (line.chara == zedoz) dressZedoz(*figure, storyNo);

    players.at(line.chara - 1) = figure;
    // Set together with the figure: `onStage` promises that player() is not null.
    cast.at(line.chara - 1) = {true, line.chara, line.pose};
}

}  // namespace orlena
