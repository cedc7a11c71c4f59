#pragma once

#include "play/TileData.h"
#include "rules/Board.h"

namespace orlena {

/// A board on screen: 49 tiles, laid out so that those in use stand in the middle of a box of 640 x 640.
/// It anchors at its centre; a preview is the same at half the scale.
class BoardView : public Node {
public:
    static std::shared_ptr<BoardView> create(const Board& board, int tileSet) {
        return make<BoardView>(board, tileSet);
    }
    bool init(const Board& board, int tileSet);

    /// What the tiles hold now, for the rules to look at.
    Board board() const;
    /// Shows another state of the same board.
    void show(const Board& board);
    /// Brings every target's remainder up to date after a tile has been changed by itself.
    void refreshTargets() { show(board()); }

    TileData& tile(GridPos pos) const { return *tiles[pos.index()]; }
    /// The cell under a point of its parent's space; none between and beside the tiles.
    std::optional<GridPos> cellAt(Vec2 point) const;
    /// Whether a point of its parent's space falls on a cell that takes numbers.
    bool isPlayableAt(Vec2 point) const;
    /// The middle of a cell in its parent's space.
    Vec2 centreOf(GridPos pos) const { return toParent().apply(tile(pos).position()); }

private:
    void createTiles(BoardExtent extent);

    std::array<std::shared_ptr<TileData>, gridCells> tiles;
};

}  // namespace orlena
