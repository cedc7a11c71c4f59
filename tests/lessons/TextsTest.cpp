/*
 * Checks the lesson texts, the tutorial narration and the sample ranking as they stand in the data
 * files: that they are present, numbered from 1 without gaps where they carry numbers, and small
 * enough for their place on screen.
 */
#include "data/SampleRanking.h"
#include "play/Pager.h"
#include "tests/framework/BlankScreenTest.h"

namespace orlena {
namespace {

class LessonTexts : public BlankScreenTest {
protected:
    void SetUp() override { startBlank({.server = "none"}); }

    static void expectFit(const std::string& text, const TextStyle& style, float width, int lines) {
        // The style's own wrap width is set to 0 for measuring, so that the result reflects the
        // text and not the box it will be put in.
        const auto measured = label(text, style.wrapped(0));
        EXPECT_FALSE(text.empty());
        EXPECT_LE(measured->width(), width) << text;
        EXPECT_LE(measured->lineCount(), lines) << text;
    }
};

TEST_F(LessonTexts, EveryPageHasATextThatFitsTheCard) {
    constexpr float parchmentWidth = 550;
    std::vector<PageTable> lessons{PageTable::ofTips(files(), 1), PageTable::ofTips(files(), 2)};
    for (int n = 1; n <= 5; ++n) lessons.push_back(PageTable::ofExplanation(files(), n));
    for (const PageTable& pages : lessons) {
        EXPECT_GT(pages.size(), 0);
        for (int page = 1; page <= pages.size(); ++page) {
            expectFit(pages.text(page), Pager::textStyle, parchmentWidth, 2);
        }
    }
}

TEST_F(LessonTexts, TheNarrationIsNumberedVoicedAndFitsItsBox) {
    for (int tutorial = 1; tutorial <= 5; ++tutorial) {
        int no = 0;
        for (const Value& line : files().table(fmt::format("res/tutorial/{}.plist", tutorial))) {
            EXPECT_EQ(line["no"].asInt(), ++no);
            // The box is 15 characters of size 34 wide, which makes 510, and holds two lines.
            expectFit(line["str"].asString(), style::medium(34), 15 * 34, 2);
            CueInfo voice;
            EXPECT_TRUE(criadx2le::musicInfomation(SoundSlot::VOICE, line["voice"].asInt(), voice)) << no;
        }
        // An empty table would pass through the loop unchecked, so at least one line is required.
        EXPECT_GT(no, 0);
    }
}

TEST_F(LessonTexts, TheSampleRankingIsInOrderAndFitsItsColumns) {
    const auto players = loadSampleRanking(files());
    EXPECT_GE(players.size(), 3U);
    // Highest score first; equal scores may stand next to each other.
    EXPECT_TRUE(std::ranges::is_sorted(players, std::greater{}, &SamplePlayer::score));
    int no = 0;
    for (const SamplePlayer& player : players) {
        EXPECT_EQ(player.no, ++no);
        expectFit(player.name, style::heavy(24), 220, 1);
    }
}

}  // namespace
}  // namespace orlena
