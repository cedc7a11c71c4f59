#pragma once

#include "framework/Engine.h"

namespace orlena {

/// The invisible stage on which one page of a lesson acts out its text. Its cells are mere pictures, and
/// every `spot` is given in fractions of the stage.
class Demo : public Node {
public:
    /// Whether a cell is there from the start or leaps in.
    enum class Entrance { standing, popping };

    explicit Demo(int tileSet);

    /// Adds any node at a spot.
    template <class T>
    std::shared_ptr<T> put(std::shared_ptr<T> node, Vec2 spot, Placement placement = {}) {
        placement.at = fraction(spot.x, spot.y);
        return add(std::move(node), placement);
    }

    /// The scale of the cells that are added from now on.
    void setCellScale(float scale) { cellScale_ = scale; }
    /// A playable cell; `number` 0 leaves it empty.
    void createTile(Vec2 spot, int number = 0, Entrance entrance = Entrance::standing);
    /// A target that lacks `remainder`, and looks met when that is 0.
    void createTarget(Vec2 spot, int remainder, Entrance entrance = Entrance::standing);
    void createTargetUnknown(Vec2 spot);

    /// The arrow from "before" to "after", with a word for what happens under it.
    void createArrow(std::string word, float wordSize, Vec2 wordSpot = {0.5, 0.33});

    /// A picture that jumps for joy in a spray of sparks.
    void celebrate(std::string_view picture);
    /// A stage frame that keeps its board a secret.
    void createMystery();

    /// Lets a child leap into its place, growing from nothing to `scale`.
    static void popIn(Node& child, float scale);

private:
    NodePtr addCell(Vec2 spot, Entrance entrance);
    void addSeal(Node& cell, bool met, std::string text) const;

    int tileSet_;
    float cellScale_ = 0.5F;
};

}  // namespace orlena
