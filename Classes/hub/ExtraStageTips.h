#pragma once

#include "framework/Modal.h"

namespace orlena {

/// A dialog that shows how the time and the moves of one extra kind shrink as the waves go by. The opener
/// gives it its button with `setOk`.
class ExtraStageTips : public Modal {
public:
    /// What it says in place of limits that are missing or out of range, with which no run starts a wave.
    static constexpr const char* noChallenge = "この盤には\n挑戦できません";

    static std::shared_ptr<ExtraStageTips> create(int size, int difficult, int special) {
        return make<ExtraStageTips>(size, difficult, special);
    }
    static ScenePtr scene(int size, int difficult, int special) {
        return sceneOf(create(size, difficult, special));
    }
    bool init(int size, int difficult, int special);

private:
    void createData(ExtraKind kind);
    void addLimitRow(const ShrinkingLimit& limit, std::string_view unit, double up);
    void createArrowPoint(int value, Vec2 position);
};

}  // namespace orlena
