/*
 * Draws the pictures of a lesson page: cells, targets, an arrow with its word, and a few single
 * scenes. Tiles and targets both start as a bare cell from addCell(), which applies the tile set
 * and the current scale. What goes on them is added as children of that cell, so it leaps and
 * grows with it.
 */
#include "play/Demo.h"

#include "framework/Widgets.h"
#include "play/MagicData.h"
#include "play/Ornaments.h"

namespace orlena {

Demo::Demo(int tileSet) : tileSet_(tileSet) {
    setSize({490, 250});
    setAnchor(Anchor::centre);
}

void Demo::popIn(Node& child, float scale) {
    // The child must already stand in its place, as the jump ends at the position it has now,
    // while it grows from 0.01 to `scale`.
    child.setScale(0.01F);
    child.run(act::together(act::jumpTo(0.3, child.position(), 90, 1), act::scaleTo(0.3, scale)));
}

NodePtr Demo::addCell(Vec2 spot, Entrance entrance) {
    auto cell = put(sprite(fmt::format("res/tile/{}/a.png", tileSet_)), spot, {.scale = cellScale_});
    if (entrance == Entrance::popping) popIn(*cell, cellScale_);
    return cell;
}

void Demo::createTile(Vec2 spot, int number, Entrance entrance) {
    const auto cell = addCell(spot, entrance);
    cell->add(MagicData::create(), {.at = cell->centre()});
    if (number > 0) cell->add(sprite(fmt::format("res/game/touch{}.png", number)), {.at = cell->centre()});
}

void Demo::createTarget(Vec2 spot, int remainder, Entrance entrance) {
    addSeal(*addCell(spot, entrance), remainder == 0, std::to_string(remainder));
}

void Demo::createTargetUnknown(Vec2 spot) {
    addSeal(*addCell(spot, Entrance::standing), false, "?");
}

void Demo::addSeal(Node& cell, bool met, std::string text) const {
    // Tile set 3 with a remainder of 0 takes 32.png; a remainder of 1, or one below 0, takes
    // 31.png.
    cell.add(sprite(fmt::format("res/game/target/{}{}.png", tileSet_, met ? 2 : 1)), {.at = cell.centre()});
    cell.add(label(std::move(text), style::plain(font::target, 72)),
             {.at = cell.fraction(0.5, 0.84), .z = 10});
}

void Demo::createArrow(std::string word, float wordSize, Vec2 wordSpot) {
    // Only the word follows wordSpot.y; the arrow keeps its height of 0.6.
    add(nudgingArrow(0.6, 1, 1.2F), {.at = fraction(wordSpot.x, 0.6) - Vec2{10, 0}});
    // Set tight, so that the longest word still clears the cells on both sides.
    put(label(std::move(word), style::heavy(wordSize, ink::brown).spaced(-2)), wordSpot);
}

void Demo::celebrate(std::string_view picture) {
    const auto hero = put(sprite(picture), {0.5, 0.45});
    hero->run(celebration(hero->position()));
    addFlowers(*hero);
}

void Demo::createMystery() {
    addQuestionMark(*put(sprite("res/home/stage/frame.png"), {0.5, 0.5}, {.scale = 0.7}));
}

}  // namespace orlena
