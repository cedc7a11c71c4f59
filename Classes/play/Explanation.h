#pragma once

#include "play/Pager.h"

namespace orlena {

/// The rules that one tutorial teaches. Those of the first three come with examples.
class Explanation : public Pager {
public:
    /// `set` is the tutorial's number. The caller goes on with `createData`.
    static std::shared_ptr<Explanation> create(int set) { return make<Explanation>(set); }
    static ScenePtr scene(int set) { return sceneOf(create(set)); }
    bool init(int set);

    void endExplanation() { drop(); }

private:
    void event() override;
    void explainPlacing();
    void explainTwos();
    void explainThrees();

    int explanationSet = 0;
};

}  // namespace orlena
