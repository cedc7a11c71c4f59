#pragma once

#include "play/Pager.h"

namespace orlena {

/// The hub's lessons: tip 1 is about the stages, tip 2 about the extra mode.
class Tips : public Pager {
public:
    /// The caller goes on with `createData`.
    static std::shared_ptr<Tips> create(int tipNo) { return make<Tips>(tipNo); }
    static ScenePtr scene(int tipNo) { return sceneOf(create(tipNo)); }
    bool init(int tipNo);

    void endTips() { drop(); }

private:
    void event() override;
    void tipNo1();
    void tipNo2();

    int tipNo = 0;
    /// How long the reader has let the sample wave run. Later pages work out what that would have earned.
    float timeElapsed = 0;
};

}  // namespace orlena
