/*
 * Animates words that have one picture per letter, and the banner that starts a board. Both word
 * functions centre their letters with placeOf and start them word.interval apart. The letters stay
 * on the parent afterwards, while the banner's pictures remove themselves.
 */
#include "play/Letters.h"

#include "platform/scene/FlowerBurst.h"

namespace orlena {
namespace {

using namespace act;

// Letters count from 0 and are centred on the frame: five of them at a spacing of 90 stand at
// -180, -90, 0, 90 and 180 from the middle.
Vec2 placeOf(const Word& word, int letter, double up) {
    return frame::at(0.5, up) + Vec2{(letter - (word.letters - 1) / 2.0) * word.spacing, 0};
}

NodePtr addLetter(Node& parent, const Word& word, int letter, Vec2 point, float scale) {
    return parent.add(sprite(fmt::format("{}/{}.png", word.folder, letter)),
                      {.at = point, .scale = scale, .z = 11});
}

}  // namespace

Action fall(double seconds, Vec2 point) {
    // The jump ends at `point` wherever it began, so it serves both a letter hopping on the spot
    // and one coming from above the frame.
    return sequence(delay(seconds), together(jumpTo(0.4, point, 100, 1), scaleTo(0.4, 1)));
}

Action jump(double seconds, Vec2 point, Node& parent) {
    // At z 10 the flowers open just behind the letters, which addLetter puts at 11.
    const auto burst = [&parent, point] { parent.add(flowerBurst(500, 50, 20), {.at = point, .z = 10}); };
    return sequence(delay(seconds), call(burst), fall(0, point));
}

void addJumpingWord(Node& parent, const Word& word, double up) {
    for (int letter = 0; letter < word.letters; ++letter) {
        const Vec2 place = placeOf(word, letter, up);
        // At this scale the letter is practically invisible until its turn comes.
        addLetter(parent, word, letter, place, 0.01F)->run(jump(word.interval * letter, place, parent));
    }
}

void addFallingWord(Node& parent, const Word& word, double up) {
    for (int letter = 0; letter < word.letters; ++letter) {
        addLetter(parent, word, letter, placeOf(word, letter, 1.2), 1)
            ->run(fall(word.interval * letter, placeOf(word, letter, up)));
    }
}

void addStartBanner(Node& parent, std::string_view heading, std::function<void()> onEnd) {
    const auto sweep = [&parent](std::string_view picture, float rise, float reach, Action then) {
        const Vec2 middle = frame::centre + Vec2{0, rise};
        const Vec2 aside{reach * frame::width, 0};
        parent.add(sprite(picture), {.at = middle + aside, .z = 5, .opacity = 0})
            ->run(sequence(easeIn(0.3, together(moveTo(1.2, middle), fadeIn(0.6))),
                           easeOut(0.3, together(moveTo(1.2, middle - aside), fadeOut(0.6))), std::move(then),
                           removeSelf()));
    };
    sweep(heading, 60, 1, delay(0));
    // Only this picture carries `onEnd`, which runs after both halves of the sweep, 2.4 seconds
    // in.
    sweep("res/game/start.png", -60, 1.5, call(std::move(onEnd)));
}

}  // namespace orlena
