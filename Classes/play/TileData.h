#pragma once

#include <array>

#include "play/MagicData.h"
#include "rules/Grid.h"

namespace orlena {

/// One cell of the board on screen. It holds a `Cell` and always looks like it; it checks no rules.
class TileData : public Sprite {
public:
    static std::shared_ptr<TileData> create(int serialNo, int tileSet) {
        return make<TileData>(serialNo, tileSet);
    }
    bool init(int serialNo, int tileSet);

    const Cell& cell() const { return cell_; }
    /// Becomes `cell` in one step. A target's remainder moves with its number.
    void show(const Cell& cell);

    int getSerialNo() const { return serialNo; }
    GridPos point() const { return point_; }
    void setPoint(int x, int y) { point_ = {x, y}; }

    /// A character that the tile set has no picture for leaves the picture as it is.
    void changeTile(char tile);
    void setNothingField(CellKind kind);

    void changeSelectNo(int number);
    void changeMark();

    void setSpecialData(SpecialOp op, int number);
    void changeSpecialData(SpecialOp op, int number) { setSpecialData(op, number); }
    void delSpecialData();

    void setTargetData(int number);
    void changeTargetData(int number) { setTargetData(number); }
    /// Gives the target a number that counts as met.
    void changeTargetDataAll(int number);
    /// Tells a target what its neighbours add up to.
    void changeTargetNum(int sum);
    /// The remainder that a target shows.
    int getPreNum() const { return cell_.isTarget() ? *cell_.targetNum - sumAround_ : 0; }
    /// Shows the target's own number below its remainder, until the target is deleted.
    void showTargetNum();
    void delTargetData();

    void setAnswerData(int number);
    void usedHint();
    /// Switches the display of the model answer's number on or off.
    void answerShow();

private:
    void refresh();
    void refreshSpecial();
    void refreshTarget();
    /// Fades to the seal that suits the remainder's sign.
    void targetAnime();

    Cell cell_;
    GridPos point_;
    int serialNo = 0;
    int tileSet = 1;
    int sumAround_ = 0;
    bool answer = false;

    std::shared_ptr<Sprite> hintGlow;
    std::shared_ptr<Sprite> markSprite;
    /// Under, met and over.
    std::array<std::shared_ptr<Sprite>, 3> targetPictures_;
    std::shared_ptr<MagicData> magicCircle;
    std::shared_ptr<Sprite> numberSprite;
    std::shared_ptr<Label> remainderLabel;
    std::shared_ptr<Label> targetNumLabel;
    std::shared_ptr<Label> answerLabel;
    std::shared_ptr<Label> specialLabel;
};

/// How the glowing rim of a tile breathes, for ever.
Action rimPulse();

}  // namespace orlena
