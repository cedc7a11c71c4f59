// The end of a test play, and what the editor stores and sends.

#include "data/ChapterList.h"
#include "editor/Edit.h"
#include "framework/SceneFlow.h"

namespace orlena {
namespace {

constexpr int lastBoardVoice = 51;
/// The fifth chapter runs on into the sixth, so its last board is no ending.
constexpr int fifthChapterProgress = 15;

}  // namespace

void Edit::result() {
    bridgeData->coin += coinsFor(grade());
    const ResultButtons buttons = showClearResult([this] { nextBoard(); }, [] { flow::toEditor(boardFade); });
    if (!inMode(GameMode::NORMAL)) return;

    if (stageCount_ == bridgeData->stage && progress != fifthChapterProgress) {
        delayPlayVoice(commentSeconds(), lastBoardVoice);
        buttons.holdBack(commentSeconds() + 1.5);
    }
    dataSave();
    changeItem();
    // The stage list looks boards up by level as well, and at the editor's own it would find only empty ones.
    bridgeData->lv = ChapterList(files()).find(bridgeData->world).lv;
}

void Edit::nextBoard() {
    if (inMode(GameMode::NORMAL)) {
        ++bridgeData->stage;
        return;
    }
    sayOnward();
    bridgeData->stage = nextPattern();
    flow::toEditor(boardFade);
}

void Edit::dataSave() const {
    if (boardArea) chapterProgress().recordClear(bridgeData->selection(), board());
}

void Edit::passSave() const {
    chapterProgress().recordSkip(bridgeData->selection());
    ++bridgeData->stage;
}

void Edit::extraSave() const {
    extraRecords().add(bridgeData->extraRun(), standing_.rankNo, currentTime());
}

void Edit::getRankNumber(bool popup) {
    askRank([this, popup](const Reply& reply) {
        const Value* body = reply.object();
        const auto rank = body != nullptr ? int64In(*body, "rank") : std::nullopt;
        if (!rank) return;
        standing_.rankNo = *rank;
        const auto next = int64In(*body, "next");
        if (!next) return;
        standing_.nextRankScore = *next;
        if (!popup) return;

        const auto plate = add(sprite("pic/help/frame2.png"), {.at = frame::at(0.5, 0.4), .z = 51});
        plate->add(label(fmt::format("今回{}位", *rank), style::plain(font::rank, 32)),
                   {.at = plate->centre() - Vec2{0, 2}});
    });
}

}  // namespace orlena
