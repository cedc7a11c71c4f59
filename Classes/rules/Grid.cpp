/*
 * Scans the 3 x 3 block around a centre row by row, so a corner yields 3 places, an edge 5 and an
 * inner place 8.
 */
#include "rules/Grid.h"

namespace orlena {

std::vector<GridPos> neighbours(GridPos centre) {
    std::vector<GridPos> around;
    around.reserve(8);
    for (int y = centre.y - 1; y <= centre.y + 1; ++y) {
        for (int x = centre.x - 1; x <= centre.x + 1; ++x) {
            const GridPos pos{x, y};
            if (pos.isOnGrid() && pos != centre) around.push_back(pos);
        }
    }
    return around;
}

}  // namespace orlena
