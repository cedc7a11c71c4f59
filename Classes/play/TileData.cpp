/*
 * Draws one cell as a stack of pictures and labels that init creates once, hidden for the most
 * part. The setters change the stored cell and then call refresh, which works out from it which
 * layers show. Two things lie outside the cell: the sum around a target, which is pushed in from
 * outside, and the switch for the model answer. The tile's own picture is also separate, as only
 * changeTile sets it.
 */
#include "play/TileData.h"

#include <cctype>

#include "framework/Styles.h"

namespace orlena {
namespace {

constexpr int labelZ = 10;
/// The size of every tile picture, which a tile keeps when its own is lost and the table of sizes lacks it.
constexpr Size tileSize{200, 200};
/// A seal's digits stand a little to the left of and below their nominal place.
constexpr Vec2 digitShift{-3, -2};

}  // namespace

Action rimPulse() {
    using namespace act;
    return forever(together(scaleTo(0.9, 1.06), fadeTo(0.9, 178)),
                   together(scaleTo(0.9, 1), fadeTo(0.9, 255)));
}

bool TileData::init(int serial, int tiles) {
    // Without its picture the tile still takes its place and its touches.
    if (!setPicture("res/tile/2/a.png")) setSize(tileSize);
    serialNo = serial;
    tileSet = tiles;

    const auto layer = [this](std::string_view picture, int opacity = 255) {
        return add(sprite(picture), {.at = centre(), .opacity = opacity, .visible = false});
    };
    const auto seal = [this](int state) { return fmt::format("res/game/target/{}{}.png", tileSet, state); };
    hintGlow = layer(fmt::format("res/tile/{}/a_on.png", tileSet));
    markSprite = layer("res/game/not.png");
    // Ordered as targetAnime indexes them. The first starts opaque and the others transparent,
    // since on a target all three are visible and only their opacity tells them apart.
    targetPictures_ = {layer(seal(1)), layer(seal(2), 0), layer(seal(3), 0)};
    magicCircle = add(MagicData::create(), {.at = centre()});
    numberSprite = layer("res/game/touch1.png");

    const auto text = [this](const TextStyle& style, Vec2 point, int opacity = 255) {
        return add(label("", style), {.at = point, .z = labelZ, .opacity = opacity, .visible = false});
    };
    specialLabel = text(style::outlined(44, color::white), fraction(0.5, 0.17));
    remainderLabel = text(style::plain(font::target2, 72), fraction(0.5, 0.84) + digitShift);
    targetNumLabel = text(style::plain(font::target2, 48), centre() + digitShift);
    answerLabel = text(style::plain(font::arial, 50, color::red), centre(), 128);
    return magicCircle != nullptr;
}

void TileData::show(const Cell& cell) {
    // Showing an equal cell again does nothing, so the seals do not start their fades anew.
    if (cell == cell_) return;
    // refresh does not touch the tile picture, so a new character has to be handled here, while
    // the old one is still there to compare with.
    if (cell.tile != cell_.tile) changeTile(cell.tile);
    cell_ = cell;
    refresh();
}

void TileData::changeTile(char tile) {
    cell_.tile = tile;
    // Other characters name no picture. The cast is needed because std::isalnum is undefined for
    // negative values, which a plain char can hold.
    if (!std::isalnum(static_cast<unsigned char>(tile))) return;
    // "1" is blocked, but looks like the plainest playable tile.
    const std::string picture = fmt::format("res/tile/{}/{}.png", tileSet, tile == '1' ? 'a' : tile);
    if (files().assetExists(picture)) setPicture(picture);
}

void TileData::setNothingField(CellKind kind) {
    cell_.kind = kind;
    refresh();
}

void TileData::changeSelectNo(int number) {
    cell_.place(number);
    refresh();
}

void TileData::changeMark() {
    cell_.mark = !cell_.mark;
    refresh();
}

void TileData::setSpecialData(SpecialOp op, int number) {
    cell_.special = Special{op, number};
    refresh();
}

void TileData::delSpecialData() {
    cell_.special.reset();
    refresh();
}

void TileData::setTargetData(int number) {
    cell_.targetNum = number;
    refresh();
}

void TileData::changeTargetDataAll(int number) {
    // With the sum set equal to the number, the remainder is 0 and the seal for a met target
    // shows. The next changeTargetNum with another sum replaces this.
    sumAround_ = number;
    setTargetData(number);
}

void TileData::changeTargetNum(int sum) {
    // Only a changed sum redraws the target, as each redraw restarts the fades. The sum is stored
    // even when the cell is no target.
    if (std::exchange(sumAround_, sum) != sum) refreshTarget();
}

void TileData::showTargetNum() {
    // refresh never turns this label on by itself. On a cell that is no target, the call below
    // hides it again at once.
    targetNumLabel->setVisible(true);
    refreshTarget();
}

void TileData::delTargetData() {
    cell_.targetNum.reset();
    refresh();
}

void TileData::setAnswerData(int number) {
    cell_.answerNum = number;
    refresh();
}

void TileData::usedHint() {
    cell_.reveal();
    refresh();
}

void TileData::answerShow() {
    answer = !answer;
    refresh();
}

void TileData::refresh() {
    const bool empty = cell_.selectNo == 0;
    setVisible(cell_.kind != CellKind::HOLE);
    // The circle marks a cell that is still free: a field with no target, no number and no cross.
    magicCircle->setVisible(cell_.kind == CellKind::FIELD && !cell_.isTarget() && empty && !cell_.mark);
    markSprite->setVisible(cell_.mark);
    numberSprite->setVisible(!empty);
    // An empty cell keeps the last picture, which is hidden by now.
    if (!empty) numberSprite->setPicture(fmt::format("res/game/touch{}.png", cell_.selectNo));

    hintGlow->setVisible(cell_.fixed || answer);
    // refresh runs after nearly every change, so without the second test each run would add
    // another endless pulse. A glow that is on only for the model answer does not pulse.
    if (cell_.fixed && !hintGlow->hasActions()) hintGlow->run(rimPulse());
    // An answerNum of 0 means that the model answer leaves this cell empty, so no digit shows.
    answerLabel->setVisible(answer && cell_.answerNum != 0);
    if (answer) answerLabel->setText(std::to_string(cell_.answerNum));

    refreshSpecial();
    refreshTarget();
}

void TileData::refreshSpecial() {
    // Without a special, the default one stands in, so the circle drops the look of an operation
    // that was removed.
    const Special special = cell_.special.value_or(Special{});
    specialLabel->setVisible(cell_.special.has_value());
    specialLabel->setText(special.label());
    magicCircle->setSpecialData(special.op);
}

void TileData::refreshTarget() {
    for (const auto& picture : targetPictures_) picture->setVisible(cell_.isTarget());
    remainderLabel->setVisible(cell_.isTarget());
    if (!cell_.isTarget()) {
        // This hides the number for good: if the cell becomes a target again, showTargetNum has to
        // be called once more.
        targetNumLabel->setVisible(false);
        return;
    }
    // The large label shows what is still lacking. For a target of 12 with a sum of 5 around it
    // that is 7, and with a sum of 14 it is -2.
    remainderLabel->setText(std::to_string(getPreNum()));
    targetNumLabel->setText(std::to_string(*cell_.targetNum));
    targetAnime();
}

void TileData::targetAnime() {
    const int remainder = getPreNum();
    // A remainder of 7 picks the first seal, 0 the second and -2 the third.
    const auto& wanted = targetPictures_[remainder > 0 ? 0 : remainder == 0 ? 1 : 2];
    for (const auto& picture : targetPictures_) {
        // A fade still running from an earlier change would work against the new one.
        picture->stopActions();
        picture->run(picture == wanted ? act::fadeIn(0.4) : act::fadeOut(0.6));
    }
}

}  // namespace orlena
