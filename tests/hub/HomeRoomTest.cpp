/*
 * Plays the home room: greeting, switching characters and making them talk. Lines are chosen by
 * chance, so the tests find out from the screen which one came up and compare voice, face and
 * figure with its row in the talk table. The cues helper hands over what has sounded since it was
 * last asked, so it is also called just to drop earlier sounds.
 */
#include "data/HubTalk.h"
#include "tests/hub/HubTest.h"

namespace orlena {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HomeRoom : public HubTest {
protected:
    static constexpr const char* switchButton = "res/home/ccb.png";

    // Insists on exactly one visible character, so a switch that leaves two behind fails here by
    // an exception. The cast is sound because figures keeps only nodes of the character kind.
    static std::shared_ptr<Figure> shownFigure() {
        const auto shown = figures();
        if (shown.size() != 1) throw std::logic_error(fmt::format("{} characters are shown", shown.size()));
        return std::static_pointer_cast<Figure>(shown[0].node.lock());
    }

    /// Taps, and tells which of the character's lines comes up.
    HubTalkLine talk() {
        tap(nothingToPress);
        wait(0.15);
        for (const HubTalkLine& line : loadHubTalk(files(), shared().charaNo)) {
            // The line is known by its text alone, so two lines with the same text would both be
            // taken for the first.
            if (hasText(line.text)) return line;
        }
        // A recorded failure does not stop the test, so an empty line is handed back for the
        // caller to go on with.
        ADD_FAILURE() << "no line is shown";
        return {};
    }
};

TEST_F(HomeRoom, GreetsAndSwitchesBetweenTheThreeCharacters) {
    enterHub(6);
    wait(1);
    EXPECT_EQ(musicCount(), 1);
    EXPECT_THAT(cues(voices), ElementsAre(61));
    // The order wraps round: from 1 to 2, to 3 and back to 1.
    for (const std::string next : {"2", "3", "1"}) {
        press(switchButton);
        EXPECT_EQ(shownFigure()->project(), next);
    }
    EXPECT_THAT(cues(voices), ElementsAre(98, 165, 31));

    const Vec2 place = findPicture(switchButton).at;
    goTo(Room::options);
    EXPECT_THAT(figures(), IsEmpty());
    tap(place);
    tap(20, 1000);
    EXPECT_THAT(cues(voices), ElementsAre(170)) << "neither the switch nor talk in another room";
    goTo(Room::home);
    EXPECT_EQ(shownFigure()->project(), "1");
}

TEST_F(HomeRoom, TalkKeepsToOpenLinesAndAvoidsTheLastThree) {
    enterHub(3);
    wait(1);
    // Drops the greeting, or the first check of a single voice in the loop would see two.
    cues(voices);
    std::vector<int> said;
    for (int i = 0; i < 30; ++i) {
        const HubTalkLine line = talk();
        EXPECT_LE(line.story, 3);
        // Looks back over as many lines as there are, up to three: none at i = 0, two at i = 2,
        // and three from then on.
        EXPECT_EQ(std::count(said.end() - std::min(i, 3), said.end(), line.no), 0);
        EXPECT_THAT(cues(voices), ElementsAre(line.voice));
        EXPECT_EQ(shownFigure()->animation(), fmt::format("1/{}", line.face));
        said.push_back(line.no);
    }
    EXPECT_EQ(countOf("res/home/hukidashi1.png"), 1);
    wait(5);
    EXPECT_FALSE(hasPicture("res/home/hukidashi1.png"));
}

TEST_F(HomeRoom, ALineThatHasJustBegunLeavesWithItsSpeaker) {
    enterHub(3);
    tap(nothingToPress);
    tapPicture(switchButton);
    wait(0.3);
    EXPECT_FALSE(hasPicture("res/home/hukidashi1.png"));
}

TEST_F(HomeRoom, TalkGoesOnWithFewerLinesThanItRemembers) {
    enterHub(3, {.prepare = [] {
                 replaceTable("res/chara/talk/1.plist", {Dictionary{{"no", 1}, {"str", "やあ"}}});
             }});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(talk().no, 1);
}

TEST_F(HomeRoom, TheGuardianShowsHisHornForOneLineOnly) {
    enterHub(19);
    // Two switches lead from character 1 to character 3.
    press(switchButton);
    press(switchButton);
    int showings = 0;
    for (int i = 0; i < 500 && showings < 2; ++i) {
        const bool horn = talk().no == 12;
        showings += horn ? 1 : 0;
        EXPECT_EQ(shownFigure()->partVisible("horn"), horn);
        EXPECT_EQ(shownFigure()->partVisible("stone"), !horn);
    }
    EXPECT_EQ(showings, 2);
}

}  // namespace
}  // namespace orlena
