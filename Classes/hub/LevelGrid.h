#pragma once

#include "data/ChapterList.h"
#include "data/ChapterProgress.h"
#include "framework/Engine.h"

namespace orlena {

/// One world's page of the stage room: its banner, a frame for the chosen stage, and all its stages.
class LevelGrid : public Node {
public:
    /// Gets a tapped stage with its record, which a stage that was never finished lacks.
    using Handler = std::function<void(const StageSelection&, const std::optional<StageRecord>&)>;

    static std::shared_ptr<LevelGrid> create(const Chapter& world, const Handler& onChoose) {
        return make<LevelGrid>(world, onChoose);
    }
    bool init(const Chapter& world, const Handler& onChoose);

    // Each of these replaces what the frame showed.
    void showUnknown(const NodePtr& startButton);
    void showPreview(const NodePtr& preview, const NodePtr& startButton);
    /// In the place of a preview, without a way to start.
    void showNotice(const NodePtr& notice);

private:
    void addStages(const Chapter& world, const Handler& onChoose);
    void showInFrame(const NodePtr& detail, Vec2 point);

    NodePtr cursor;
    NodePtr questionMark;
    NodePtr detailPanel;
};

}  // namespace orlena
