/*
 * Opens the panel of extra stages from the library and checks what it shows and starts for the
 * sizes 3 to 7. Each call of openPanel starts the game anew with its own settings and save files,
 * so one test can run several cases. Ranks come from two sides, the stored runs and a server's
 * reply, and a fake server supplies the replies that must be exact. Size n keeps its runs under
 * the serial n00, so size 3 reads save/300.plist, and a rested run is in save/r300.plist.
 */
#include "tests/hub/HubTest.h"
#include "tests/support/FakeServer.h"

namespace orlena {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Builds one stored run, with its numbers written as text. A ranking of 0 stands for a run without
// a rank.
Value run(int score, int waves, int ranking) {
    return Dictionary{{"score", std::to_string(score)},
                      {"waves", std::to_string(waves)},
                      {"ranking", std::to_string(ranking)}};
}

class ExtraPanel : public HubTest {
protected:
    static constexpr const char* entry = "res/library/4-3.png";

    static std::string world(int size) { return fmt::format("res/extra/s{}.png", size); }

    void openPanel(int progress, const Launch& launch = {}) {
        enterHub(progress, launch);
        goTo(Room::library);
        press(entry);
    }

    /// The texts on the plate under a size's button.
    static std::vector<std::string> ranksOf(int size) {
        std::vector<std::string> ranks;
        for (const ScreenNode& text : findAll(ScreenNode::Kind::text)) {
            // A text belongs to a size when its height is within 60 of the button's, so the plates
            // of neighbouring sizes stay apart. The order of the result is that of findAll.
            if (std::abs(text.at.y - findPicture(world(size)).at.y) < 60) ranks.push_back(text.name);
        }
        return ranks;
    }
};

TEST_F(ExtraPanel, ShowsItsTipsTheFirstTimeOnly) {
    // The false given here wins over the true that enterHub would set, because insert leaves a key
    // that is already present alone.
    openPanel(10, {.settings = {{"ex_tips", false}}});
    EXPECT_THAT(overlays(), ElementsAre("Tips"));
    // The restart shows that the tips are remembered in the stored settings and not just in
    // memory.
    restart();
    wait(0.5);
    goTo(Room::library);
    press(entry);
    EXPECT_THAT(overlays(), IsEmpty());
    press("res/extra/tips.png");
    EXPECT_THAT(overlays(), ElementsAre("Tips"));
}

TEST_F(ExtraPanel, ClosedSizesSayWhatTheyWaitFor) {
    struct Case {
        int progress;
        bool ex600;
        std::array<int, 5> notices;  // by size; 0 where it is open
    };
    // Position i of a row is size 3 + i. At progress 18 the ex600 setting alone does not open size
    // 6, and at 19 it turns notice 2 into an open size, while size 7 stays closed in all four
    // cases.
    for (const Case& test : {Case{10, false, {0, 1, 1, 2, 3}},
                             {18, true, {0, 1, 1, 1, 3}},
                             {19, false, {0, 0, 0, 2, 3}},
                             {19, true, {0, 0, 0, 0, 3}}}) {
        openPanel(test.progress, {.settings = {{"ex600", test.ex600}}, .server = "none"});
        // Each closed size has one lock: the first case has a single 0, so 5 - 1 = 4 locks.
        EXPECT_EQ(countOf("res/item/lock.png"), 5 - std::ranges::count(test.notices, 0));
        for (int size = 3; const int notice : test.notices) {
            SCOPED_TRACE(fmt::format("size {} at progress {}", size, test.progress));
            press(world(size++));
            EXPECT_TRUE(notice == 0 ? hasPicture("res/extra/start/1.png") : showsDialog("exstage", notice));
            // Either way leads back to the list of sizes, which the next round needs.
            notice == 0 ? press(back) : pressText("OK");
        }
    }
}

TEST_F(ExtraPanel, ShowsTheBestRecordAndItsRankOnTheRealServer) {
    enterHub(19);
    // The best run was played offline, and has no rank.
    openPanel(19, {.files = {{"save/500.plist", {run(900, 6, 0), run(700, 8, 14), run(100, 2, 33)}}}});
    EXPECT_THAT(ranksOf(3), ElementsAre("????"));
    // The stored rank is 14: the run with 900 points has none and is passed over, and 33 is worse.
    EXPECT_THAT(ranksOf(5), ElementsAre("14", "1"));

    press(world(3));
    EXPECT_FALSE(hasPicture("res/extra/rank2.png"));
    press("res/extra/tips.png");
    EXPECT_THAT(overlays(), ElementsAre("ExtraStageTips"));
    pressText("OK");
    press(back);
    press(world(5));
    // The best values come from different runs: 900 points from the one without a rank, and 8
    // waves from the one with 700 points.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"1", "8", "900"}));
    press("res/extra/rank2.png");
    EXPECT_THAT(overlays(), ElementsAre("Ranking"));
}

TEST_F(ExtraPanel, TakesRanksFromAReplyUpToItsFirstFlaw) {
    // Each reply is paired with the ranks expected for sizes 3 and 4. A number is cut to a whole
    // one and raised by one, so 41.7 gives 42 and 0 gives 1. In the second reply the text under
    // 310 is the flaw: the 4 before it still counts as 5, but the 7 under 400 is dropped and size
    // 4 shows 0. The largest 64-bit number cannot be raised by one and gives 0, as do replies that
    // are no dictionary.
    const std::pair<std::string, std::array<std::string, 2>> cases[] = {
        {R"({"300":41.7,"301":0,"310":0,"311":0,"400":0})", {"42", "1"}},
        {R"({"300":4,"301":0,"310":"0","311":0,"400":7})", {"5", "0"}},
        {R"({"300":9223372036854775807})", {"0", "0"}},
        {R"([{"300":4}])", {"0", "0"}},
        {"null", {"0", "0"}},
        {FakeServer::refusal, {"0", "0"}},
    };
    FakeServer server;
    for (const auto& [reply, ranks] : cases) {
        SCOPED_TRACE(reply);
        // The answer has to be in place before the panel opens, since that is when the game asks.
        server.answer("getAllRankNumber", reply);
        openPanel(19, {.files = {{"save/300.plist", {run(50, 1, 9)}}, {"save/400.plist", {run(60, 1, 9)}}},
                       .server = server.url()});
        EXPECT_THAT(ranksOf(3), ElementsAre("9", ranks[0]));
        EXPECT_THAT(ranksOf(4), ElementsAre("9", ranks[1]));
    }
    // Only the last request is looked at. It carries the best score of each serial as text, and
    // "0" where no run is stored, as for 711.
    const FakeServer::Body sent = server.take("getAllRankNumber").back();
    EXPECT_EQ(sent.size(), 22U);
    EXPECT_THAT(sent, testing::IsSupersetOf(FakeServer::Body{{"300", "50"}, {"400", "60"}, {"711", "0"}}));
}

TEST_F(ExtraPanel, StartsAFreshRunOrTraining) {
    for (const auto& [picture, mode] : {std::pair{"res/extra/start/1.png", GameMode::EXTRA},
                                        {"res/extra/start/3.png", GameMode::TRAINING}}) {
        openPanel(19);
        // Leaves traces of an earlier run on purpose, so the comparison with an empty ExtraRun
        // shows that starting clears them.
        shared().setExtraRun({.stage = 9, .waves = 9, .score = 9, .life = 1});
        press(world(4));
        tapPicture(picture);
        waitForScene("Game");
        EXPECT_EQ(shared().gameMode, mode);
        EXPECT_EQ(shared().getSerial(), "400");
        EXPECT_EQ(shared().extraRun(), ExtraRun{});
    }
}

TEST_F(ExtraPanel, ResumesARestedRunOnlyOnYes) {
    const Dictionary rested{{"stage", "7"}, {"score", "1234"}, {"waves", "5"}, {"life", "2"}};
    openPanel(10, {.files = {{"save/r300.plist", {rested}}}});
    EXPECT_EQ(countOf("res/extra/rest2.png"), 1);
    press(world(3));
    press("res/extra/start/2.png");
    pressText("いいえ");
    // After a no, the mode is unchanged and the rested run is still stored, so it can be offered
    // again.
    EXPECT_EQ(shared().gameMode, GameMode::NORMAL);
    EXPECT_TRUE(files().exists("save/r300.plist"));

    press("res/extra/start/2.png");
    tapText("はい");
    waitForScene("Game");
    EXPECT_EQ(shared().gameMode, GameMode::EXTRA);
    EXPECT_EQ(shared().extraRun(), (ExtraRun{.stage = 7, .waves = 5, .score = 1234, .life = 2}));
    // The file goes once the run is resumed, so the same rest cannot be resumed twice.
    EXPECT_FALSE(files().exists("save/r300.plist"));
}

TEST_F(ExtraPanel, TapsDuringASlideNeitherAddNorOrphanAPage) {
    openPanel(19);
    // Places are worked out while all stands still, as the pictures will be moving when they are
    // tapped. The shifts of 150 and 40 to the left allow for that movement.
    const Vec2 second = findPicture(world(4)).at - Vec2{150, 0};
    const Vec2 panelBack = findPicture(back).at - Vec2{40, 0};
    tapPicture(world(3));
    tap(panelBack);
    tap(second);
    wait(1);
    EXPECT_EQ(countOf("res/extra/start/1.png"), 1);
    EXPECT_TRUE(hasPicture(world(3)));
    press(back);
    EXPECT_EQ(countOf("res/extra/start/1.png"), 0);

    tapPicture(back);
    tap(second + Vec2{300, 0});
    wait(1);
    EXPECT_EQ(countOf(back), 0);

    // A size is chosen before the panel has come to rest.
    tapPicture(entry);
    // This is half of the 0.7 seconds that press allows for settling, so the size is tapped in
    // mid-slide.
    wait(0.35);
    press(world(3));
    press(back);
    EXPECT_TRUE(hasPicture(world(7)));
}

}  // namespace
}  // namespace orlena
