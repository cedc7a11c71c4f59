/*
 * Starts the program directly in one of its smaller scenes and checks how that scene plays sound,
 * copies saves or hands over to the hub. Scenes are chosen by name at the start and then operated
 * through their pictures, as a player would.
 */
#include "data/HubTalk.h"
#include "framework/Engine.h"
#include "platform/audio/Audio.h"
#include "tests/support/ScreenTest.h"

namespace orlena {
namespace {

using testing::ElementsAre;

class Standalone : public ScreenTest {
protected:
    // Rows count from 0 in the order in which their play buttons are found; `at` throws if there
    // is no such row.
    void playRow(std::size_t row) { tap(findAll(ScreenNode::Kind::picture, "res/config/ok.png").at(row).at); }
};

TEST_F(Standalone, TheLogoLeadsToOneHubByItselfOrAtATouch) {
    start({.sceneName = "logo"});
    wait(2.4);
    EXPECT_EQ(scene(), "LogoScene");
    wait(0.2);
    EXPECT_EQ(scene(), "Home");

    restart();
    // Touches shortly before the logo would move on by itself, between 2.4 and 2.6 seconds.
    wait(2.3);
    tap(320, 500);
    const NodePtr hub = layer<Layer>()->parent()->shared_from_this();
    waitForScene("Home");
    // Passes the moment of the automatic change. If that still took place, a second hub would
    // replace this one and it would no longer be running.
    wait(2);
    EXPECT_TRUE(hub->running());
}

TEST_F(Standalone, TheTitleWaitsForATouch) {
    start({.sceneName = "title"});
    wait(12);
    shot("standalone-title");
    EXPECT_TRUE(hasText("ver : 1.0.0"));
    drag({100, 300}, {500, 300});
    waitForScene("Home");
}

TEST_F(Standalone, TheSoundRoomPlaysOnePieceAtATimeAndLeavesInSilence) {
    start({.sceneName = "sound-room"});
    for (const std::size_t row : {1, 2, 7}) playRow(row);
    // Two of the three rows start music and one an effect. The second piece replaces the first, so
    // just one is left playing.
    EXPECT_THAT(cues(0), ElementsAre(4, 1));
    EXPECT_THAT(cues(1), ElementsAre(1));
    EXPECT_EQ(musicCount(), 1);
    tapPicture("res/dialog/no.png");
    EXPECT_EQ(musicCount(), 0);

    playRow(0);
    tapPicture("res/dialog/cancel.png");
    // Leaving by the cancel picture must stop the music at once, before the hub appears.
    EXPECT_EQ(musicCount(), 0);
    waitForScene("Home");
}

TEST_F(Standalone, TheVoiceRoomSpeaksOneLineAtATime) {
    start({.sceneName = "voice-room"});
    shot("voice-room");
    const auto lines = loadHubTalk(files(), 1);
    playRow(0);
    playRow(3);
    // Each row speaks the line with the same index, and a new line cuts off the one before it.
    EXPECT_THAT(cues(2), ElementsAre(lines[0].voice, lines[3].voice));
    EXPECT_EQ(service<Audio>().playingCount(2), 1);
    tapPicture("res/dialog/no.png");
    EXPECT_EQ(service<Audio>().playingCount(2), 0);
}

TEST_F(Standalone, SaveManagementCopiesTheSavesOverOlderBackupsAndLeavesDamagedOnesAlone) {
    const Array cleared{Dictionary{{"no", 4}, {"clear", 5}}};
    const Array older{Dictionary{{"no", 1}}};
    // One is cut off in the middle, the other is well formed but a dictionary where a save is an
    // array. They are written as raw bytes because the `files` option takes only complete values.
    const std::map<std::string, std::string> damaged{{"save/5.plist", "<plist><array>"},
                                                     {"save/6.plist", "<plist><dict/></plist>"}};
    start({.files = {{"save/3.plist", cleared},
                     {"save_sub/3.plist", older},
                     {"save_sub/5.plist", older},
                     {"save_sub/9.plist", older}},
           .prepare =
               [&] {
                   for (const auto& [path, bytes] : damaged)
                       platform::writeAtomically(dataFolder() / path, bytes);
               },
           .sceneName = "save-management"});
    shot("save-management");
    tapPicture("res/config/frame2.png");
    EXPECT_EQ(savedFile("save_sub/3.plist").asArray(), cleared);
    // A backup without a matching save is kept.
    EXPECT_EQ(savedFile("save_sub/9.plist").asArray(), older);

    // The backup is no place to lose the last sound copy of a save that has since been damaged.
    EXPECT_EQ(savedFile("save_sub/5.plist").asArray(), older);
    // A damaged save gets no backup, and the save itself stays byte for byte where it is.
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "save_sub/6.plist"));
    for (const auto& [path, bytes] : damaged) EXPECT_EQ(platform::readFile(dataFolder() / path), bytes);
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "damaged"));
}

}  // namespace
}  // namespace orlena
