/*
 * Plays the game from an empty folder to its end through simulated touches, reading the game's
 * shared state only to decide what to touch next. playUntil repeats takeTurn, which looks at the
 * current scene and hands over to playBoard or visitHub or taps the story on. A turn makes one
 * small step and the next one looks again, so the tests need no script of what follows what. Extra
 * runs are played separately by playExtraRun, which starts from the hub at rest.
 */
#include <set>

#include "data/ChapterList.h"
#include "data/ChapterProgress.h"
#include "data/StoryScript.h"
#include "framework/HubFrame.h"
#include "tests/support/PlayTest.h"

namespace orlena {
namespace {

using testing::ElementsAre;

/// A player who does whatever the game asks for next, by touches alone.
class Journey : public PlayTest {
protected:
    static constexpr Vec2 emptyStage{320, 640};

    static const BridgeData& shared() { return *BridgeData::sharedData(); }
    int progress() const { return preferences().progressNo(); }

    void press(std::string_view picture, Caller caller = Caller::current()) {
        tapPicture(picture, caller);
        wait(0.8);
    }
    void goTo(Room room) {
        wait(0.8);  // The footer may still be sliding in.
        tap(roomButtonX(room), 43);
        wait(0.8);
    }

    /// Takes a screenshot the first time that `name` comes up. They are numbered in the order met.
    void see(const std::string& name) {
        // The name is inserted before the size is read, so the first picture is numbered 001. A
        // name met again is not inserted and takes no screenshot.
        if (seen_.insert(name).second) shot(fmt::format("journey-{:03}-{}", seen_.size(), name));
    }

    void playUntil(const std::function<bool()>& goal) {
        for (int turn = 0; !goal(); ++turn) {
            // The limit turns an endless wait into a failure that says where the player stood. A
            // fatal assertion leaves only this function, so the calling test goes on to its next
            // statement.
            ASSERT_LT(turn, 3000) << "stuck in " << scene() << " at progress " << progress();
            takeTurn();
        }
    }

    bool atRestInTheHub() {
        // The scene's name alone is not enough: Home is also the scene during the logo and the
        // title, and a dialog such as the daily bonus may lie over the hub.
        return scene() == "Home" && !screen().changing && shared().titlePass && overlays().empty();
    }

    /// Clears `waves` waves on boards of `size`, ends the run and heads home.
    void playExtraRun(int size, int waves) {
        goTo(Room::library);
        press("res/library/4-3.png");
        wait(0.5);
        // The tips do not have to appear on a visit, so they are closed only if they are there.
        if (hasOverlay("Tips")) press("res/dialog/cancel.png");
        press(fmt::format("res/extra/s{}.png", size));
        press("res/extra/start/1.png");
        for (int wave = 1; wave <= waves; ++wave) {
            waitForBoard();
            see(fmt::format("extra{}", size));
            solveBoard();
            wait(2);
            see(fmt::format("extra{}-wave", size));
            // Between waves the next button leads on; after the last one the run is ended instead.
            // With one wave the loop goes straight to finish2.
            press(wave < waves ? "res/game/next.png" : "res/extra/finish2.png");
        }
        EXPECT_EQ(shared().life, 3) << "the model answer fits every wave's limits";
        wait(1.5);
        see(fmt::format("extra{}-over", size));
        press("res/extra/home.png");
    }

private:
    void takeTurn() {
        const std::string where = scene();
        // Checked before the scene's name, so that no touch is made while one scene gives way to
        // another.
        if (screen().changing) {
            wait(0.2);
        } else if (where == "Novel") {
            wait(0.4);
            // The name holds the progress value, so a story is photographed once for each value,
            // at the first moment that it has text on screen.
            if (!texts().empty()) see(fmt::format("story-at{}", progress()));
            tap(emptyStage);
        } else if (where == "Game") {
            playBoard();
        } else {
            visitHub();
        }
    }

    void playBoard() {
        wait(0.5);
        const std::string name = fmt::format("world{}-at{}", shared().world, progress());
        // The half second above may have carried the game into a scene change, so the state is
        // read again before the puzzle layer is looked up and used.
        if (screen().changing || scene() != "Game") return;
        if (hasOverlay("Explanation")) {
            see(name + "-rules");
            // Pages without an OK are turned by a tap on the empty stage; the turns that follow
            // come back here until OK appears or the overlay is gone.
            hasText("OK") ? tapText("OK") : tap(emptyStage);
        } else if (layer<PuzzleLayer>()->active()) {
            see(name);
            solveBoard();
            wait(1.5);
            see(name + "-clear");
        } else if (hasPicture("res/game/next.png")) {
            tapPicture("res/game/next.png");
        }
    }

    // The order of the checks matters. A dialog is dismissed first, then the title is passed, then
    // whatever the story has due is started by a tap, and only when nothing is due is a new stage
    // chosen. At finalProgress with nothing due, the visit merely waits.
    void visitHub() {
        wait(0.8);
        if (hasOverlay("Modal")) {
            see("daily-bonus");
            tapText("OK");
        } else if (!shared().titlePass) {
            see("logo");
            waitUntil([] { return hasPicture("res/home/start.png"); });
            wait(1.2);
            see("title");
            tap(emptyStage);
        } else if (dueAt(progress())) {
            tap(emptyStage);
        } else if (progress() < finalProgress) {
            see("home");
            startNewestWorld();
        }
    }

    void startNewestWorld() {
        goTo(Room::stage);
        see(fmt::format("worlds-at{}", progress()));
        tap(320, 818);
        wait(0.8);
        // The first stage not yet cleared: a tap selects it and another starts it.
        const Chapter world = ChapterList(files()).open(shared().unlocks()).front();
        const int stage = ChapterProgress(files(), shared().saveDir, world.no).finishedCount();
        // The count of finished stages doubles as the zero-based index of the next one, in rows of
        // six. With 8 finished, the column is 2 and the row 1, which gives x = 55 + 212 = 267 and
        // y = 530 - 110 = 420, the button of stage 9.
        const Vec2 button{55 + 106 * (stage % 6), 530 - 110 * (stage / 6)};
        tap(button);
        wait(0.5);
        see(fmt::format("stages-at{}", progress()));
        tap(button);
    }

    std::set<std::string> seen_;
};

TEST_F(Journey, LeadsFromAnEmptyFolderToBothEpilogues) {
    start();
    // Progress can reach its final value while a scene is still running, so the hub must be at
    // rest as well before the extra runs begin.
    playUntil([this] { return progress() == finalProgress && atRestInTheHub(); });
    EXPECT_NE(setting("playerID").asInt(), 0);
    std::vector<std::size_t> cleared;
    for (int world = 1; world <= 6; ++world)
        cleared.push_back(savedFile(fmt::format("save/{}.plist", world)).asArray().size());
    EXPECT_THAT(cleared, ElementsAre(6, 15, 15, 15, 15, 20));

    // Each pair is a board size and the story it opens. The run of 30 waves ends in the hub, and
    // the second run, of 20, leads into the story. The first entry of the size's save file must
    // then hold rank 1.
    for (const auto& [size, story] : {std::pair{5, 11}, {6, 12}}) {
        playExtraRun(size, 30);
        waitForScene("Home");
        wait(1);
        playExtraRun(size, 20);
        waitForScene("Novel");
        // Waiting for the script's own first line proves that this story was started and not just
        // some story.
        const std::string opening = StoryScript::load(files(), story).line(1).text;
        waitUntil([&] { return hasText(opening); });
        playUntil([this] { return atRestInTheHub(); });
        wait(1);
        EXPECT_TRUE(shared().unlocks().isStoryOpen(story));
        EXPECT_EQ(savedFile(fmt::format("save/{}00.plist", size)).asArray().at(0)["ranking"].asInt(), 1);
    }
    EXPECT_TRUE(shared().unlocks().isExtraSizeOpen(7));
}

TEST_F(Journey, GoesOnAfterARestartAtEveryProgressValue) {
    start();
    for (int value = 0; value < finalProgress; ++value) {
        // Each step must raise progress by exactly one: a jump from 4 to 6 would fail here on the
        // pass for 5. The restart at the end of a pass makes the next step begin from what was
        // saved.
        ASSERT_EQ(setting("progressNo").asInt(), value);
        playUntil([&] { return progress() != value; });
        restart();
    }
    playUntil([this] { return atRestInTheHub(); });
    playExtraRun(4, 1);
    waitForScene("Home");
}

}  // namespace
}  // namespace orlena
