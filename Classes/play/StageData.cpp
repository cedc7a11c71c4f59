/*
 * Builds a chapter's banner from three sources: the chapter passed in, the count of finished
 * stages in the save directory and the number of stages in the chapter's table. These counts are
 * read once, in init, and decide the badge, so a banner that is already built does not follow
 * later progress.
 */
#include "play/StageData.h"

#include "data/ChapterProgress.h"
#include "data/StageTable.h"
#include "framework/BridgeData.h"
#include "framework/MoveKavel.h"
#include "framework/Styles.h"

namespace orlena {

bool StageData::init(const Chapter& chapter) {
    using namespace act;
    const auto banner = [](int no) { return fmt::format("res/home/stage/stage{}.png", no); };
    // A chapter without a picture of its own borrows the banner of chapter 1. If that cannot be
    // set either, init fails before anything is added.
    if (!setPicture(banner(files().assetExists(banner(chapter.no)) ? chapter.no : 1))) return false;
    Data = chapter;

    const int finished =
        ChapterProgress(files(), BridgeData::sharedData()->saveDir, chapter.no).finishedCount();
    const int inPlay = StageTable::ofChapter(files(), chapter.no).size();
    add(label(fmt::format("STAGE {}", chapter.no), style::outlined(76, color::white)),
        {.at = fraction(0.75, 0.5) + Vec2{0, 6}});
    add(label(std::to_string(finished), style::medium(54)), {.at = Vec2{width() * 0.78, 34}});
    add(label(std::to_string(chapter.clear), style::medium(54)), {.at = Vec2{width() * 0.92, 34}});

    // The first test keeps a chapter with an empty stage table from counting as done. With 40
    // stages and a clear count of 30, 30 finished stages give the clear badge and 40 the complete
    // one.
    if (inPlay > 0 && finished >= chapter.clear) {
        addBadge(finished == inPlay ? "res/game/complete.png" : "res/game/clear.png")
            ->run(MoveKavel::pulse(1.2, 0, 1.6, 255));
    }
    if (finished == 0) {
        addBadge("res/home/new.png")
            ->run(forever(sineInOut(rotateTo(1.2, -35)), sineInOut(rotateTo(1.2, -15))));
    }
    return true;
}

NodePtr StageData::addBadge(std::string_view picture) {
    return add(sprite(picture), {.at = fraction(0.05, 0.72), .scale = 0.6, .rotation = -20});
}

}  // namespace orlena
