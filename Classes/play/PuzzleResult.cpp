/*
 * Handles what follows a cleared board and a watched video. The grade selects a verdict, which
 * supplies the fanfare, rezu's line and the time she needs, so `announceGrade` and
 * `commentSeconds` agree as long as the counts behind the grade stay unchanged. `showClearResult`
 * darkens the scene, announces the grade and returns its four buttons, which the caller can hold
 * back for that time. `adComp` stores the coins before it hands over the reward through
 * `onAdReward`.
 */
#include "play/PuzzleLayer.h"

#include "framework/SceneFlow.h"
#include "play/Letters.h"
#include "play/StageList.h"

namespace orlena {
namespace {

constexpr int hintVideoCoins = 25;
constexpr int skipVideoCoins = 20;
constexpr int hintVideoThanks = 13;

/// How a grade is announced: the fanfare, the range of rezu's lines, and the time that she takes.
struct Verdict {
    SeCue fanfare;
    int firstLine;
    int lastLine;
    double seconds;
};

// Equal bounds, such as 44 and 44, fix the line, while EVEN has a range to draw from. Any grade
// not named here falls through to the last verdict, the longest at 3.9 seconds.
Verdict verdictOn(ClearGrade grade) {
    if (grade == ClearGrade::UNDER) return {SeCue::HARP2, 44, 44, 2};
    if (grade == ClearGrade::EVEN) return {SeCue::HARP1, 40, 43, 1.1};
    return {SeCue::HARP1, 39, 39, 3.9};
}

}  // namespace

double PuzzleLayer::commentSeconds() const {
    return verdictOn(grade()).seconds;
}

void PuzzleLayer::announceGrade() {
    const Verdict verdict = verdictOn(grade());
    criadx2le::play(verdict.fanfare);
    createVavuzevTalk(Kavel::getRand(verdict.firstLine, verdict.lastLine));
}

void PuzzleLayer::sayOnward() {
    stopPlayVoice(Kavel::getRand(49, 50));
}

NodePtr PuzzleLayer::addResultBackdrop() {
    return add(rectangle(frame::size, color::black), {.at = frame::centre, .z = 10, .opacity = 128});
}

std::shared_ptr<Button> PuzzleLayer::addResultButton(Node& parent, std::string_view picture, Vec2 point,
                                                     float scale, Callback action, std::optional<SeCue> cue) {
    // Unlike `addHudButton`, this does not ask `active`, which is false once the board is
    // finished, just when these buttons are needed.
    const auto press = [scale, cue, action = std::move(action)](Button& sender) {
        if (cue) criadx2le::play(*cue);
        buttonMotion(sender, scale);
        action();
    };
    return parent.add(button(picture, press), {.at = point, .scale = scale});
}

PuzzleLayer::ResultButtons PuzzleLayer::showClearResult(Callback onNext, Callback onRetry) {
    // The menu is a child of the backdrop, so the two stay together as one layer over the scene.
    const auto buttons = addResultBackdrop()->add(menu(), {.z = 11});
    addJumpingWord(*this, word::clear, 0.55);
    announceGrade();

    const auto home = [this] {
        stopPlayVoice(voice::goodWork);
        stopMusic();
        // The scene changes only when the cut-in has ended.
        cutIn(Cast::rezu, [] { flow::toHub(hubFade); });
    };
    const auto list = [this] {
        stopPlayVoice(voice::whichStage);
        popIn(StageList::create(), 12);
    };
    const auto retry = [this, onRetry = std::move(onRetry)] {
        stopPlayVoice(voice::onceMore);
        onRetry();
    };
    const auto addRound = [&](std::string_view picture, double offset, Callback action) {
        return addResultButton(*buttons, picture, frame::at(0.5 + offset, 0.3), 0.6F, std::move(action));
    };
    // Training has no stages to list, so the other two close ranks.
    const bool training = inMode(GameMode::TRAINING);
    // The spread counts from the middle: 0.15 puts the buttons at 0.35, 0.5 and 0.65 of the width,
    // 0.1 puts the outer two at 0.4 and 0.6.
    const double spread = training ? 0.1 : 0.15;
    ResultButtons result{
        .next = addResultButton(*buttons, "res/game/next.png", frame::at(0.5, 0.4), 0.5F, std::move(onNext)),
        .home = addRound("res/game/home2.png", -spread, home),
        .list = addRound("res/game/list.png", 0, list),
        .retry = addRound("res/game/retry.png", spread, retry)};
    // The list button is made in training too, and merely hidden, because `holdBack` goes through
    // all four pointers without a check.
    result.list->setVisible(!training);
    return result;
}

void PuzzleLayer::ResultButtons::holdBack(double seconds) const {
    using namespace act;
    for (Button* item : {next.get(), home.get(), list.get(), retry.get()}) {
        // Disabled as well as transparent, since a button at opacity 0 could still be pressed, as
        // the guide's is.
        item->setEnabled(false);
        item->setOpacity(0);
        // The button answers after the delay and the fade together: a hold of 3.9 seconds gives
        // 4.2.
        item->run(sequence(delay(seconds), fadeIn(0.3), call([item] { item->setEnabled(true); })));
    }
}

ChapterProgress PuzzleLayer::chapterProgress() const {
    return {files(), bridgeData->saveDir, bridgeData->world};
}

void PuzzleLayer::adComp() {
    if (adKind == AdKind::none) return;
    // If the board ended in the meantime, neither coins nor reward are given, but the volume must
    // still come back.
    if (finished) return restoreMusicVolume();

    // The coins are added and saved before any dialog opens, so they do not depend on the player's
    // OK.
    bridgeData->coin += adKind == AdKind::hint ? hintVideoCoins : skipVideoCoins;
    changeItem();
    const auto handOver = [this] {
        restoreMusicVolume();
        onAdReward();
    };
    // A skip goes straight on to its reward. A hint waits until the thanks are confirmed, and the
    // music keeps its changed volume until then.
    if (adKind == AdKind::skip) return handOver();
    popIn(Modal::create("game", hintVideoThanks), dialogZ)->setOk([handOver](Modal&) {
        criadx2le::play(SeCue::ORGEL1);
        handOver();
    });
}

}  // namespace orlena
