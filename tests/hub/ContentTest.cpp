/*
 * Reads the talk, library and shop data through the game's own loaders and checks it against what
 * the hub can show. Texts are laid out as real labels and measured, so a rewording that grows too
 * wide or too tall fails here. Numbers that other code leans on, such as line order, faces and
 * prices, are checked too. The hub is entered at progress 0 without a server, and nothing is
 * tapped.
 */
#include "data/HubTalk.h"
#include "tests/hub/HubTest.h"

namespace orlena {
namespace {

class HubContent : public HubTest {
protected:
    void SetUp() override { enterHub(0, {.server = "none"}); }

    static void expectFits(const std::string& text, const TextStyle& style, float width, int lines = 1) {
        const Label shown(text, style);
        EXPECT_FALSE(text.empty());
        EXPECT_LE(shown.width(), width) << text;
        EXPECT_LE(shown.lineCount(), lines) << text;
    }
};

TEST_F(HubContent, TalkCanAllBeDrawnSpokenAndRead) {
    for (const int character : {1, 2, 3}) {
        expectFits(loadCharacterName(files(), character), style::outlined(32), 170);
        const auto lines = loadHubTalk(files(), character);
        ASSERT_GE(lines.size(), 15U);
        // The first line belongs to story 0, so there is something to say at progress 0. Because
        // the list is sorted by story, the lines open at a given progress are an unbroken run from
        // the front.
        EXPECT_EQ(lines.front().story, 0);
        EXPECT_TRUE(std::ranges::is_sorted(lines, {}, &HubTalkLine::story));
        for (int no = 1; const HubTalkLine& line : lines) {
            EXPECT_EQ(line.no, no++);
            EXPECT_LE(line.story, finalProgress);
            EXPECT_TRUE(line.face >= 1 && line.face <= 8) << line.text;
            expectFits(line.text, style::medium(34), 520, 2);
            expectFits(line.text, style::medium(24), 410, 2);  // in the voice room
            CueInfo voice;
            EXPECT_TRUE(criadx2le::musicInfomation(SoundSlot::VOICE, line.voice, voice)) << line.text;
            // The voice must end before its line leaves the screen: a line of 3 seconds allows at
            // most 3000 ms.
            EXPECT_LE(voice.lengthMs, line.seconds * 1000) << line.text;
        }
    }
    EXPECT_THAT(loadHubTalk(files(), 3).at(11).text, testing::HasSubstr("ツノ"));
}

TEST_F(HubContent, TheLibraryHasATitleForEveryRowAndRoomForEveryWord) {
    for (const auto& [category, count] :
         {std::pair{LibraryCategory::tutorial, 5}, {LibraryCategory::story, 12}}) {
        for (int no = 1; no <= count; ++no)
            expectFits(loadLibraryTitle(files(), category, no), style::outlined(28), 360);
    }
    const auto glossary = loadGlossary(files());
    EXPECT_FALSE(glossary.empty());
    // The entry itself tells how many lines it reserves, so a longer explanation needs a larger
    // lineCount in its row.
    for (const GlossaryEntry& entry : glossary)
        expectFits(entry.explanation, style::medium(23), 530, entry.lineCount);
}

TEST_F(HubContent, TheShopSaysWhatItTakes) {
    for (const auto& [no, price] : {std::pair{1, 5}, {2, 40}, {3, 10}}) {
        const ShopItem item = loadShopItem(files(), no);
        EXPECT_EQ(item.frame, ShopItem::coinFrame);
        EXPECT_EQ(item.price, price);
        // The price is held apart from the wording, so both must change together: a price of 40
        // needs "コイン40枚" in the question.
        EXPECT_THAT(item.question, testing::HasSubstr(fmt::format("コイン{}枚", price)));
    }
    EXPECT_EQ(loadShopItem(files(), 5).frame, ShopItem::videoFrame);
    for (const int no : {1, 2, 3, 5}) {
        const ShopItem item = loadShopItem(files(), no);
        expectFits(item.title, style::heavy(22), 320);
        expectFits(item.explanation, style::medium(15), 320, 2);
        expectFits(item.priceText, style::heavy(26), 70);
        expectFits(item.question, style::medium(32), 560, 2);
    }
}

}  // namespace
}  // namespace orlena
