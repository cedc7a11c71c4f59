#pragma once

#include <array>

#include "framework/Engine.h"

namespace orlena {

/// What an extra run shows on the header in place of the currencies: the best score and the spare lives.
class RunHeader : public Node {
public:
    static std::shared_ptr<RunHeader> create(Size header, std::int64_t bestScore, int life) {
        return make<RunHeader>(header, bestScore, life);
    }
    bool init(Size header, std::int64_t bestScore, int life);

    /// The can that is no longer spare leaves its place and bounces away across `screen`.
    void dropLife(int lifeLeft, Node& screen);

private:
    /// The life in play has no mark.
    std::array<std::shared_ptr<Sprite>, 2> lifeMarks;
};

}  // namespace orlena
