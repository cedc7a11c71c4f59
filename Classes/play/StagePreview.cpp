/*
 * Assembles the previews of stages as boxes with the stage's name on a tag. The overload that
 * takes only a selection looks the board up in the chapter's table and passes it to the other,
 * which decodes and draws it. The notice for an unplayable stage starts from the same box, so a
 * caller can put either in the same place.
 */
#include "play/StagePreview.h"

#include "data/StageTable.h"
#include "framework/Widgets.h"
#include "play/BoardView.h"

namespace orlena {
namespace {

NodePtr tag(std::string text) {
    return captioned(sprite("res/home/stage/tag.png"), std::move(text), style::plain(font::game, 36));
}

/// The box, with the stage's name at its left.
NodePtr namedBox(const StageSelection& selection) {
    auto box = container({320, 320});
    box->setAnchor(Anchor::top);
    // The fraction is negative, so the tag hangs outside the box, centred 80 to the left of its
    // edge.
    box->add(tag(fmt::format("{}-{}", selection.world, selection.stage)),
             {.at = box->fraction(-0.25, 0.5), .z = 10});
    return box;
}

}  // namespace

NodePtr stagePreview(const StageSelection& selection, const std::string& bestText) {
    const StageTable table = StageTable::ofChapter(files(), selection.world);
    // Looks the board up without testing whether it can be played; isPlayable is the separate test
    // for that.
    return stagePreview(table.find(selection.stage, selection.lv), selection, bestText);
}

NodePtr stagePreview(const BoardStrings& strings, const StageSelection& selection,
                     const std::string& bestText) {
    const Board board = decodeBoard(strings);
    auto preview = namedBox(selection);
    preview->add(BoardView::create(board, selection.map), {.at = preview->centre(), .scale = 0.5});
    // The second figure is counted from the decoded board, so it also fits a board that comes from
    // no table. The tag stands outside the right edge, as 1.26 is beyond the full width.
    preview->add(tag(fmt::format("{} / {}", bestText, board.answerCount())),
                 {.at = preview->fraction(1.26, 0.5), .z = 2});
    return preview;
}

NodePtr unplayableNotice(const StageSelection& selection) {
    auto notice = namedBox(selection);
    notice->add(label("このステージは\n遊べません", style::outlined(32)), {.at = notice->centre()});
    return notice;
}

bool isPlayable(const StageSelection& selection) {
    return StageTable::ofChapter(files(), selection.world)
        .playable(selection.stage, selection.lv)
        .has_value();
}

}  // namespace orlena
