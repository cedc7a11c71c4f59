/*
 * Plays the timed events of stories 1, 4, 6 and 7 and checks what they show and how long they hold
 * the reader up. A test reads on to an event by its number, then watches figures, pictures and
 * texts, or taps without pause until the next line shows. Two tests put a lone event line in place
 * of the script, for steps that lack their character or hub part and for numbers that no step
 * answers to.
 */
#include "tests/story/StoryTest.h"

namespace orlena {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StoryEvents : public StoryTest {
protected:
    /// Taps all the while, and returns how long it took for the line after the event to show.
    double secondsUntilLineAfter(int event) {
        // The result is used without a check, so the script must hold the event, and a line
        // numbered one higher must follow it.
        const int no = std::ranges::find(script.lines(), event, &StoryLine::event)->no;
        int frames = 0;
        // The limit of 1200 frames, or 20 seconds, ends the loop when the event never gives way;
        // the time returned then fails the caller's check.
        for (; !hasText(script.line(no + 1).text) && frames < 1200; ++frames) {
            // Press and release take turns, so a full tap is done every two frames. Each call
            // counts as one frame of a sixtieth of a second: 240 calls make 4 seconds.
            frames % 2 == 0 ? driver().down(frame::centre) : driver().up(frame::centre);
        }
        return frames / 60.0;
    }
};

TEST_F(StoryEvents, TheTitleCardGivesWayToRezu) {
    open(1);
    readToEvent(1);
    wait(4);
    shot("title-card");
    EXPECT_EQ(findPicture("res/home/title.png").opacity, 255);
    // Four seconds of the step have passed already, so about four of its eight are left.
    EXPECT_NEAR(secondsUntilLineAfter(1), 4, 0.1);
    wait(settle);
    expectAt(*actor(1), {540, 250}, 0.7);
}

TEST_F(StoryEvents, ZedozHopsAcrossRummagesAndComesToTheFront) {
    open(6);
    readToEvent(1);
    wait(2);
    shot("hop");
    EXPECT_NEAR(actor(3)->position().x, 400, 10);

    readToEvent(2);
    wait(4);
    EXPECT_THAT(texts(), IsEmpty());

    readToEvent(3);
    wait(0.8);
    shot("rummage");
    EXPECT_NEAR(actor(3)->position().x, 120, 5);
    EXPECT_NEAR(actor(3)->position().y, 320, 5);

    readToEvent(4);
    EXPECT_GT(actor(3)->z(), actor(1)->z());
    EXPECT_LT(secondsUntilLineAfter(4), 0.1);
}

TEST_F(StoryEvents, TheBlackOutLeadsToTheWitchsHouse) {
    open(7);
    readToEvent(1);
    // Throws away the sounds so far, so that the later check sees only music started during the
    // event.
    heard(SoundSlot::BGM);
    EXPECT_NEAR(secondsUntilLineAfter(1), 6.6, 0.1);
    EXPECT_TRUE(hasPicture("res/bg/title.jpg"));
    EXPECT_FALSE(hasPicture("res/bg/ruins.jpg"));
    EXPECT_THAT(heard(SoundSlot::BGM), ElementsAre("invitation03"));
    EXPECT_EQ(musicCount(), 1);
}

TEST_F(StoryEvents, AStepWithoutItsCharacterOrTourPartTakesItsUsualTime) {
    const std::tuple<int, int, double> cases[] = {{1, 1, 8},   {6, 3, 4.8}, {6, 4, 0},
                                                  {7, 1, 6.6}, {4, 3, 0},   {4, 4, 0.3},
                                                  {4, 5, 0.3}, {4, 8, 0.3}, {4, 9, 0.3}};
    for (const auto& [story, event, seconds] : cases) {
        // The script holds nothing but the event and a next line, so no earlier line has brought a
        // character on stage.
        openWith(story, {{{"event", event}}, {{"str", "next"}}});
        EXPECT_NEAR(secondsUntilLineAfter(event), seconds, 0.1) << "story " << story << ", event " << event;
    }
}

TEST_F(StoryEvents, OnlySkipLeavesAnUnknownEvent) {
    // Story 2 has no events and those of story 4 end at 9, so neither number is known.
    for (const auto& [story, event] : {std::pair{2, 1}, {4, 10}}) {
        openWith(story, {{{"event", event}}, {{"str", "next"}}});
        wait(10);
        tapStage();
        EXPECT_FALSE(hasText("next"));
        tapPicture("res/novel/skip.png");
        EXPECT_TRUE(flow::changing());
    }
}

TEST_F(StoryEvents, TheTourPointsAtEachPartOfTheHub) {
    struct Stop {
        Vec2 ring;
        std::string title;
        std::string bubble;
    };
    const Stop stops[] = {{{560, 1082}, "", ""},
                          {{89.6, 30}, "魔女の家", ""},
                          {{89.6, 30}, "魔女の家", "res/home/cb.png"},
                          {{204.8, 30}, "魔女の試練", ""},
                          {{320, 30}, "本棚を見る", ""},
                          {{435.2, 30}, "魔法の道具屋", ""},
                          {{435.2, 30}, "魔法の道具屋", "res/item/4.png"},
                          {{435.2, 30}, "魔法の道具屋", "res/item/5.png"},
                          {{550.4, 30}, "設定変更", ""}};
    open(4, false);
    // The shared data holds 7 coins from here on, yet three texts must still read "0" at the last
    // stop.
    BridgeData::sharedData()->coin = 7;
    int event = 0;
    for (const Stop& stop : stops) {
        // Counts and labels at once: the first stop belongs to event 1.
        SCOPED_TRACE(++event);
        readToEvent(event);
        wait(settle);
        EXPECT_LT((findPicture("res/game/select.png").at - stop.ring).length(), 1);
        EXPECT_TRUE(stop.title.empty() || hasText(stop.title));
        EXPECT_EQ(findAll(ScreenNode::Kind::picture, "res/game/talk.png").size(),
                  stop.bubble.empty() ? 0 : 1);
        EXPECT_TRUE(stop.bubble.empty() || hasPicture(stop.bubble));
        const ScreenNode log = findPicture("res/novel/log.png");
        for (const ScreenNode& paper : findAll(ScreenNode::Kind::picture, "res/game/talk.png")) {
            // Positions are centres, so half of each width is added or taken off to compare the
            // facing edges.
            EXPECT_LT(paper.at.x + paper.size.width / 2, log.at.x - log.size.width / 2)
                << "the bubble hides the log button";
        }
    }
    EXPECT_EQ(std::ranges::count(texts(), "0"), 3);
    EXPECT_NEAR(findPicture("res/novel/skip.png").at.y, 1082 - 62, 1);
}

TEST_F(StoryEvents, TheToursRoomsRefuseATap) {
    open(4);
    readToEvent(2);
    wait(settle);
    const std::vector<std::string> before = texts();
    tapPicture("res/icon/stage_off.png");
    // The notice must still be there after 1.7 seconds and be gone 0.2 seconds later, with the
    // texts as they were before the tap.
    wait(1.7);
    EXPECT_TRUE(hasText("まだ説明している最中だ。"));
    wait(0.2);
    EXPECT_EQ(texts(), before);

    // Reading on follows this tap at once, so whatever the notice has yet to do falls into event
    // 3, whose texts must hold still.
    tapPicture("res/icon/library_off.png");
    readToEvent(3);
    const std::vector<std::string> next = texts();
    wait(2);
    EXPECT_EQ(texts(), next);
}

}  // namespace
}  // namespace orlena
