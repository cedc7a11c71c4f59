/*
 * Opens dialogs, the waiting overlay, the settings and the credits over a blank screen and
 * operates them by their visible texts and pictures. Callbacks and stray taps end up in the same
 * event list, so one comparison shows both that the right answer came and that no touch reached
 * the screen below. Reading the cues of a slot empties them, just as reading the events does.
 */
#include "data/ModalTexts.h"
#include "framework/Config.h"
#include "framework/Credit.h"
#include "framework/Load.h"
#include "framework/Modal.h"
#include "platform/audio/Audio.h"
#include "tests/framework/BlankScreenTest.h"

namespace orlena {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Overlays : public BlankScreenTest {
protected:
    void SetUp() override { startBlank(); }

    static void yes(Modal& dialog) {
        dialog.accept();
        // `note` returns a callback, so the second pair of brackets is what records the word.
        note("yes")();
    }
};

TEST_F(Overlays, ADialogAnswersOnceHoweverOftenItIsTapped) {
    open(Modal::create("game", 5)).setYes(yes, note("no"));
    shot("dialog");
    // This tap must leave no trace: the screen underneath would note it as "tap" within the wait
    // below.
    tap(320, 100);
    // The first answer wins, so neither the repeated yes nor the later no may be heard while the
    // dialog closes.
    for (const char* answer : {"はい", "はい", "いいえ"}) tapText(answer);
    wait(0.5);
    EXPECT_THAT(takeEvents(), ElementsAre("yes"));

    open(Modal::create("game", 13)).setOk(note("ok"));
    tapText("OK");
    tapText("OK");
    wait(0.5);
    EXPECT_THAT(takeEvents(), ElementsAre("ok"));
    EXPECT_THAT(overlays(), IsEmpty());
}

TEST_F(Overlays, AButtonThatIsHeldWhileItsDialogBeginsToCloseDoesNothing) {
    Modal& dialog = open(Modal::create());
    dialog.setYes(yes);
    const Vec2 point = findText("はい").at;
    driver().down(point);
    // The closing starts between press and release, so the button gets its release too late to
    // count as an answer.
    dialog.modalDelete();
    driver().up(point);
    wait(0.5);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(Overlays, TheDailyBonusStandsOnItsOwnLowPanel) {
    Modal& dialog = open(Modal::create());
    dialog.setDailyBonusOk(note("ok"));
    dialog.setTitleAndStr("home", 1);
    shot("daily-bonus");
    EXPECT_FALSE(hasPicture("res/dialog/dialog.png"));
    const ScreenNode panel = findPicture("res/dialog/dialog2.png");
    EXPECT_NEAR(panel.at.y, 341.7, 0.01);
    // `at` is the centre of a picture and y grows upwards, so this is 35 below the panel's upper
    // edge.
    EXPECT_NEAR(findText(Kavel::createModalTitle("home", 1)).at.y, panel.at.y + panel.size.height / 2 - 35,
                0.01);
    tapText("OK");
    EXPECT_THAT(takeEvents(), ElementsAre("ok"));
}

TEST_F(Overlays, EachKindOfRefusalHasItsSound) {
    open(Modal::create()).setYes(yes);
    tapText("いいえ");
    EXPECT_THAT(cues(1), ElementsAre(9));

    // With two cue numbers a refusal speaks instead of clicking: the no button plays the first,
    // 34, and the cancel picture the second, 101. Slot 1 therefore stays empty.
    open(Modal::create()).setYes(yes, 34, 101, note("no"));
    tapText("いいえ");
    open(Modal::create()).setYes(yes, 34, 101);
    tapPicture("res/dialog/cancel.png");
    wait(0.5);
    EXPECT_THAT(cues(1), IsEmpty());
    EXPECT_THAT(cues(2), ElementsAre(34, 101));
    EXPECT_THAT(takeEvents(), ElementsAre("no"));
    EXPECT_THAT(overlays(), IsEmpty());
}

TEST_F(Overlays, EveryDialogTextIsThereAndFits) {
    const std::map<std::string, int> wanted = {
        {"game", 13},    {"edit", 3},    {"home", 1},        {"story", 12}, {"tutorial", 1}, {"extra", 2},
        {"alliance", 5}, {"exstage", 3}, {"explay", 2},      {"rest", 1},   {"save", 1},     {"admovie", 1},
        {"adcomp", 2},   {"item", 1},    {"explanation", 1}, {"tips", 1}};
    for (const auto& [category, count] : wanted) {
        for (int no = 1; no <= count; ++no)
            EXPECT_NE(Kavel::createModalString(category, no).first, "") << category << no;
    }
    // Equal sizes show that the loader drops no entry, so the measurements below reach every text
    // in the table.
    EXPECT_EQ(loadModalTexts(files()).size(), files().table("res/dialog/modal.plist").size());
    for (const ModalText& entry : loadModalTexts(files())) {
        const Size body = label(entry.text, style::medium(32))->size();
        EXPECT_TRUE(body.width <= 560 && body.height <= 190) << entry.text;
        EXPECT_LE(label(entry.title, style::heavy(34))->width(), 500) << entry.title;
    }

    // "explan" works for titles only: it gets the title of "explanation" but no dialog text.
    EXPECT_EQ(Kavel::createModalString("explan", 1).first, "");
    EXPECT_EQ(Kavel::createModalTitle("explan", 1), Kavel::createModalString("explanation", 1).first);
}

TEST_F(Overlays, WaitingBlocksTheScreenUntilItEnds) {
    Load& load = open(Load::create(note("ended")));
    shot("waiting");
    tap(320, 500);
    load.endLoad();
    wait(0.5);
    EXPECT_THAT(takeEvents(), IsEmpty());
    // The callback comes between 0.5 and 0.7 seconds after `endLoad`. The check before it also
    // proves that the tap was swallowed.
    wait(0.2);
    EXPECT_THAT(takeEvents(), ElementsAre("ended"));
    EXPECT_THAT(overlays(), IsEmpty());
}

TEST_F(Overlays, SettingsApplyAtOnceStopAtTheirEndsAndSurviveARestart) {
    // Starts anew over the screen from `SetUp`, with one volume beyond its range and one a single
    // step from zero.
    startBlank({.settings = {{"bgmVol", 99}, {"seVol", 1}}});
    open(Config::create()).gameMode(note("grip"));
    const auto lower = findAll(ScreenNode::Kind::picture, "res/config/left.png");
    const auto raise = findAll(ScreenNode::Kind::picture, "res/config/right.png");

    // The stored 99 counts as the upper end, so raising does nothing, and choosing the grip
    // already in use is just as silent.
    tap(raise[0].at);
    tapText("左持ち");
    EXPECT_THAT(cues(1), IsEmpty());

    for (int press = 0; press < 5; ++press) tap(lower[0].at);
    for (int press = 0; press < 2; ++press) tap(lower[1].at);
    tap(lower[2].at);
    tapText("右持ち");
    // Five music steps and one effect step click with 9. The second press on the effects finds
    // them at 0 and stays silent, and the change of grip gives 8. The voice volume answers with a
    // spoken cue instead.
    EXPECT_THAT(cues(1), ElementsAre(9, 9, 9, 9, 9, 9, 8));
    EXPECT_THAT(cues(2), ElementsAre(voice::quieter));
    EXPECT_THAT(takeEvents(), ElementsAre("grip"));

    const auto gains = [] {
        return std::array{service<Audio>().gain(0), service<Audio>().gain(1), service<Audio>().gain(2)};
    };
    // The music goes from 10 down five steps to 5, which is a gain of 0.5.
    EXPECT_THAT(gains(), ElementsAre(0.5F, 0, 0.9F));
    restart();
    EXPECT_THAT(gains(), ElementsAre(0.5F, 0, 0.9F));
    open(Config::create());
    shot("settings");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"5", "0", "9"}));
    // The grip that is not chosen is dimmed, which shows that the right-handed choice survived the
    // restart.
    EXPECT_EQ(findText("左持ち").opacity, 64);
}

TEST_F(Overlays, CreditsScrollToTheAudioNoticeAndClose) {
    open(Credit::create());
    shot("credits");
    drag({320, 300}, {320, 900});
    // Lets the scrolling come to rest before the position is measured.
    wait(2);
    shot("credits-end");
    EXPECT_GT(findText(Audio::notice()).at.y, 170);
    tapPicture("res/dialog/cancel.png");
    wait(0.5);
    EXPECT_THAT(overlays(), IsEmpty());
    EXPECT_THAT(takeEvents(), IsEmpty());
}

}  // namespace
}  // namespace orlena
