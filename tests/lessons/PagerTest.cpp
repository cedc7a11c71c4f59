/*
 * Turns the pages of the Explanation and Tips cards on a blank screen and compares what is shown
 * with the page tables loaded from the same files. read() opens a card with callbacks that leave
 * "ok" or "close" among the events, and turn() taps it onward. Demonstrations are checked by their
 * texts, pictures and cues. The last test needs no screen: it feeds fixed draws to the function
 * that picks the podium.
 */
#include "data/SampleRanking.h"
#include "hub/Tips.h"
#include "play/Explanation.h"
#include "tests/framework/BlankScreenTest.h"

namespace orlena {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAreArray;

class Lessons : public BlankScreenTest {
protected:
    void SetUp() override { startBlank({.server = "none"}); }

    void read(const std::shared_ptr<Pager>& pager) {
        pager->createData(note("ok"), note("close"));
        open(pager);
    }
    void turn(int pages = 1) {
        for (int i = 0; i < pages; ++i) tap(320, 100);
    }

    /// What the demonstration says, without the title, the page's text and the buttons.
    static std::vector<std::string> demoTexts() {
        std::vector<std::string> found;
        for (const ScreenNode& text : findAll(ScreenNode::Kind::text)) {
            // A text belongs to a demonstration if a Demo is somewhere among its parents, so the
            // whole chain is climbed, not just the first step.
            for (const Node* node = text.node.lock().get(); node; node = node->parent()) {
                if (dynamic_cast<const Demo*>(node)) found.push_back(text.name);
            }
        }
        return found;
    }
    static auto picturesOf(std::string_view path) { return findAll(ScreenNode::Kind::picture, path); }
};

TEST_F(Lessons, EveryLessonRunsToItsButtonsAndBeginsAgainAsItBegan) {
    struct Case {
        std::string name;
        std::shared_ptr<Pager> pager;
        PageTable pages;
    };
    std::vector<Case> cases;
    for (const int n : {1, 2, 3}) {
        cases.push_back(
            {fmt::format("rules{}", n), Explanation::create(n), PageTable::ofExplanation(files(), n)});
    }
    for (const int n : {1, 2}) {
        cases.push_back({fmt::format("tips{}", n), Tips::create(n), PageTable::ofTips(files(), n)});
    }

    for (const auto& [name, pager, pages] : cases) {
        SCOPED_TRACE(name);
        read(pager);
        // Counted on page 1 as a baseline. The count after starting again must match it, which
        // would not be so if nodes from the demonstrations were left behind or added twice.
        const auto nodesAtFirst = screen().nodes.size();
        for (int page = 1; page <= pages.size(); ++page) {
            if (page > 1) turn();
            wait(0.7);
            shot(fmt::format("{}-{:02}", name, page));
            EXPECT_TRUE(hasText(pages.text(page))) << page;
            EXPECT_EQ(hasText("OK"), page == pages.size()) << page;
            // The two values must differ, so each page shows either the arrow or もう一度, never both
            // and never neither.
            EXPECT_NE(hasPicture("res/novel/next.png"), hasText("もう一度")) << page;
        }

        // Takes away the cues played while paging, so that the next reading holds only those of
        // the restart.
        cues(1);
        tapText("もう一度");
        EXPECT_THAT(cues(1), ElementsAre(9, 8));
        EXPECT_TRUE(hasText(pages.text(1)));
        EXPECT_EQ(screen().nodes.size(), nodesAtFirst);

        turn(pages.size() - 1);
        tapText("OK");
        // The second tap meets a card that is already closing, and "ok" must still be reported
        // once.
        tapText("OK");
        wait(0.5);
        EXPECT_THAT(takeEvents(), ElementsAre("ok"));
        EXPECT_THAT(overlays(), IsEmpty());
    }
}

TEST_F(Lessons, ALessonWithoutExamplesGoesRoundUntilItIsClosed) {
    for (const int set : {4, 5}) {
        const PageTable pages = PageTable::ofExplanation(files(), set);
        read(Explanation::create(set));
        shot(fmt::format("rules{}-01", set));
        // Runs one pass more than there are pages. With 3 pages the passes expect 1, 2, 3 and then
        // 3 % 3 + 1 = 1 again. The exact list of texts also proves that no page has an OK or a
        // restart button.
        for (int page = 0; page <= pages.size(); ++page) {
            EXPECT_THAT(texts(), ElementsAre("あそびかた", pages.text(page % pages.size() + 1)));
            tap(470, 380);  // where OK would be
        }
        tapPicture("res/dialog/cancel.png");
        tapPicture("res/dialog/cancel.png");
        wait(0.5);
        EXPECT_THAT(takeEvents(), ElementsAre("close"));
        EXPECT_THAT(overlays(), IsEmpty());
    }
}

TEST_F(Lessons, ALessonThatIsClosingTurnsNoMorePages) {
    const PageTable pages = PageTable::ofTips(files(), 1);
    // A lesson can be closed by the player or by a call from the code, and both must stop the
    // paging from the first moment of the fade.
    const std::pair<const char*, std::function<void(Tips&)>> closings[] = {
        {"cancel", [this](Tips&) { tapPicture("res/dialog/cancel.png"); }},
        {"drop", [](Tips& tips) { tips.endTips(); }},
    };
    for (const auto& [name, startClosing] : closings) {
        SCOPED_TRACE(name);
        const auto tips = Tips::create(1);
        read(tips);
        turn();
        cues(1);
        startClosing(*tips);
        turn();  // on the card's body
        // Cue 8 is one of those heard when a lesson begins again. Its absence, together with page
        // 2's text still being there, shows that the tap turned nothing.
        EXPECT_THAT(cues(1), Not(Contains(8)));
        EXPECT_TRUE(hasText(pages.text(2)));
        wait(0.5);
        EXPECT_THAT(overlays(), IsEmpty());
        takeEvents();
    }
}

TEST_F(Lessons, TheFirstExamplesCountTheirTargetsDown) {
    read(Explanation::create(1));
    turn();
    EXPECT_EQ(picturesOf("res/tile/1/a.png").size(), 2U) << "page 2 adds to page 1";

    const std::vector<std::string> pages[] = {
        {"DOWN", "2", "1"}, {"ZERO", "2", "0"}, {"CLEAR", "2", "0", "2", "0"}};
    for (const auto& expected : pages) {
        turn();
        EXPECT_THAT(demoTexts(), UnorderedElementsAreArray(expected));
        // There must be as many of these pictures as there are zeros: none beside DOWN, one beside
        // ZERO and two beside CLEAR.
        EXPECT_EQ(std::ssize(picturesOf("res/game/target/12.png")), std::ranges::count(expected, "0"));
    }
}

TEST_F(Lessons, EachSamplePadMovesItsOwnRingAndKeepsThePage) {
    read(Explanation::create(2));
    turn(3);
    const auto ringsAreOn = [](const ScreenNode& left, const ScreenNode& right) {
        const auto rings = picturesOf("res/game/select.png");
        return rings.size() == 2 && (rings[0].at - left.at).length() < 1 &&
               (rings[1].at - right.at).length() < 1;
    };
    // Each picture occurs once on either pad, so index 0 is the left pad and index 1 the right.
    // The places are noted before any tap and serve as targets for the rings later.
    const auto erasers = picturesOf("res/game/select0.png");
    const auto ones = picturesOf("res/game/select1.png");
    const auto twos = picturesOf("res/game/select2.png");
    cues(1);

    tap(twos.at(0).at);  // dimmed
    wait(0.4);
    EXPECT_TRUE(ringsAreOn(ones.at(0), twos.at(1)));
    tap(erasers.at(1).at);
    wait(0.4);
    EXPECT_TRUE(ringsAreOn(ones.at(0), erasers.at(1)));
    // Two taps were made but only one cue was heard: the dimmed button is silent, and neither tap
    // turned the page.
    EXPECT_THAT(cues(1), ElementsAre(0));
}

TEST_F(Lessons, TheSampleScoreFollowsTheTimeSpentOnTheTimerPage) {
    read(Tips::create(2));
    // Five turns lead from page 1 to page 6, the timer page. The 25 seconds there run its clock
    // down to zero, and page 9 then shows the score for no time left.
    turn(5);
    wait(25);
    shot("tips2-06-late");
    EXPECT_TRUE(hasText("0.0"));
    turn(2);
    shot("tips2-08-late");
    EXPECT_THAT(demoTexts(), IsSupersetOf({"0.0", "0"})) << "not a time below zero";
    turn();
    shot("tips2-09-late");
    EXPECT_THAT(demoTexts(), ElementsAre("15", "139", "41"));

    // The second time round the clock starts afresh, and it stands still on the other pages.
    turn(10);
    wait(0.5);
    turn();
    // These ten seconds pass on the page after the timer and must not count. Only the half second
    // before them does, so the score stays high.
    wait(10);
    turn(2);
    // The figures agree with those of the first round: 57 - 15 and 181 - 139 are both 42, so the
    // total rises with the score. Before, 139 was 41 short of 180; 181 is past it.
    EXPECT_THAT(demoTexts(), ElementsAre("57", "181", "RANK UP"));
}

TEST(SampleRanking, ThePodiumHoldsThreeDifferentPlayersOrAllThereAre) {
    const auto podium = [](int playerCount, std::vector<int> draws) {
        std::vector<SamplePlayer> players;
        for (int no = 1; no <= playerCount; ++no) players.push_back({.no = no, .name = std::to_string(no)});
        std::string names;
        std::size_t next = 0;
        // The draws stand in for chance and are handed out in order. at() throws if more are asked
        // for than listed, so the lists also limit how often rankSelect may draw.
        for (const auto& player : rankSelect(players, [&](int, int) { return draws.at(next++); })) {
            names += player.name;
        }
        return names;
    };
    // 7 is taken, 7 is a repeat, 2 is taken, 7 and 2 are repeats, and 5 completes the three. The
    // result follows the order of the players, not of the draws. With two players the drawing
    // stops once both are in, and with none it must not begin.
    EXPECT_EQ(podium(8, {7, 7, 2, 7, 2, 5}), "257");
    EXPECT_EQ(podium(2, {2, 2, 1}), "12");
    EXPECT_EQ(podium(0, {}), "");
}

}  // namespace
}  // namespace orlena
