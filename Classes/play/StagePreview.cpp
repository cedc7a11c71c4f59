#include "play/StagePreview.h"

#include "data/StageTable.h"
#include "framework/Widgets.h"
#include "play/BoardView.h"

namespace orlena {

NodePtr stagePreview(const StageSelection& selection, const std::string& bestText) {
    const StageTable table = StageTable::ofChapter(files(), selection.world);
    return stagePreview(table.find(selection.stage, selection.lv), selection, bestText);
}

NodePtr stagePreview(const BoardStrings& strings, const StageSelection& selection,
                     const std::string& bestText) {
    const auto tag = [](std::string text) {
        return captioned(sprite("res/home/stage/tag.png"), std::move(text), style::plain(font::game, 36));
    };
    const Board board = decodeBoard(strings);
    auto preview = container({320, 320});
    preview->setAnchor(Anchor::top);
    preview->add(BoardView::create(board, selection.map), {.at = preview->centre(), .scale = 0.5});
    preview->add(tag(fmt::format("{}-{}", selection.world, selection.stage)),
                 {.at = preview->fraction(-0.25, 0.5), .z = 10});
    preview->add(tag(fmt::format("{} / {}", bestText, board.answerCount())),
                 {.at = preview->fraction(1.26, 0.5), .z = 2});
    return preview;
}

}  // namespace orlena
