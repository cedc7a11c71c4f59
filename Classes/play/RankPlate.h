#pragma once

#include "framework/Engine.h"

namespace orlena {

/// Where the run's score stands on the server. It shows question marks until it is told.
class RankPlate : public Sprite {
public:
    static std::shared_ptr<RankPlate> create() { return make<RankPlate>(); }
    bool init();

    /// 0 is no news, and changes nothing.
    void rankUpdate(std::int64_t rank);

private:
    std::shared_ptr<Label> rankLabel;
    std::int64_t shown_ = 0;
};

}  // namespace orlena
