/*
 * Puts a test straight onto a playable board. startStage() and startExtra() wrap their choice of
 * board in a function, launchOn() puts the start-up steps in front of it, and start() gets both as
 * the launch scene, so that nothing is selected before prepareFolders() has run. The other helpers
 * press buttons on that board or read back its pictures, sounds and records.
 */
#pragma once

#include "data/ChapterList.h"
#include "framework/Startup.h"
#include "tests/support/PlayTest.h"

namespace orlena {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Starts the game straight on a play scene, and waits until it answers.
class GameTest : public PlayTest {
protected:
    static BridgeData& shared() { return *BridgeData::sharedData(); }

    void startOn(std::function<ScenePtr()> makeScene, Launch launch) {
        launchOn(std::move(makeScene), std::move(launch));
        waitForBoard();
    }

    /// The same, without waiting for the board.
    void launchOn(std::function<ScenePtr()> makeScene, Launch launch) {
        launch.scene = [makeScene = std::move(makeScene)] {
            prepareFolders();
            prepareSound();
            registerCharacters();
            shared().titlePass = true;
            return makeScene();
        };
        start(launch);
    }

    void startStage(int world, int stage, Launch launch = {}) {
        startOn(
            [=] {
                shared().select(ChapterList(files()).find(world).select(stage));
                return Game::gameScene();
            },
            std::move(launch));
    }

    void startExtra(GameMode mode, int size, ExtraRun run = {}, Launch launch = {}) {
        startOn(
            [=] {
                shared().select({.world = 3, .lv = 3});
                shared().gameMode = mode;
                shared().setExtraKind({.size = size});
                shared().setExtraRun(run);
                return Game::gameScene();
            },
            std::move(launch));
    }

    /// Presses a button, and answers the dialog that it opens.
    void answer(std::string_view picture, std::string_view reply, Caller caller = Caller::current()) {
        // The reply waits for a Modal, so a press that opens no dialog, such as a refused hint,
        // needs tapPicture() instead.
        tapPicture(picture, caller);
        waitForOverlay("Modal", caller);
        wait(0.3);
        tapText(reply, caller);
        wait(0.4);
    }

    void pressEraser(int times) {
        for (int press = 0; press < times; ++press) choose(eraser);
        wait(0.4);
    }

    /// An open cell that the model answer leaves empty.
    static GridPos spareCell() {
        // Gives the first such cell in the order of wholeGrid. The board must have one, because
        // the search result is dereferenced as it stands.
        const Board now = board();
        return *std::ranges::find_if(
            wholeGrid, [&](GridPos pos) { return now[pos].isOpen() && now[pos].answerNum == 0; });
    }

    static size_t countPictures(std::string_view path) {
        return findAll(ScreenNode::Kind::picture, path).size();
    }
    // To judge one tap, a test calls this beforehand and ignores the result, so that earlier cues
    // are not counted.
    std::vector<int> effects() { return cues(static_cast<int>(SoundSlot::SE)); }
    std::vector<int> voices() { return cues(static_cast<int>(SoundSlot::VOICE)); }
    std::vector<int> music() { return cues(static_cast<int>(SoundSlot::BGM)); }
    /// The record that was written last.
    Value lastRecord(int world) const {
        const Array records = savedFile(fmt::format("save/{}.plist", world)).asArray();
        // back() needs a record, so an empty array gives a default Value.
        return records.empty() ? Value{} : records.back();
    }
};

}  // namespace orlena
