#pragma once

#include "framework/Engine.h"
#include "rules/Cell.h"

namespace orlena {

/// The breathing magic circle of an empty playable cell.
class MagicData : public Sprite {
public:
    static std::shared_ptr<MagicData> create() { return make<MagicData>(); }
    bool init();

    /// Each special operation has a colour; a plain cell's circle is white.
    void setSpecialData(SpecialOp kind);

private:
    std::shared_ptr<Sprite> ring;
};

}  // namespace orlena
