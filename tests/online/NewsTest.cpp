/*
 * Checks the notices that come with the game, and those that a server adds to them in the news
 * overlay. The first tests read the bundled table and compare its dates, line counts and layout
 * with what is drawn. The others call getInformation() on the open overlay and look at what the
 * reply added.
 */
#include <SQLiteCpp/Database.h>

#include "online/Information.h"
#include "tests/online/OnlineTest.h"

namespace orlena {
namespace {

using News = OnlineTest;

TEST_F(News, TheTableIsInOrderAndFitsItsRows) {
    startBlank();
    const auto notices = loadNotices(files());
    ASSERT_THAT(notices, testing::Not(IsEmpty()));
    // Year, month and day have fixed widths, so sorting the dates as text puts them in order of
    // time.
    EXPECT_TRUE(std::ranges::is_sorted(notices, {}, &Notice::date));
    for (const Notice& notice : notices) {
        const auto text = label(notice.text, style::medium(26));
        EXPECT_THAT(notice.date, testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}"));
        EXPECT_EQ(text->lineCount(), notice.lines) << notice.text;
        EXPECT_LE(text->width(), 560) << notice.text;
    }
}

TEST_F(News, ShowsTheLatestFirstWithinTheMarginsOfItsOpener) {
    startBlank();
    Notice latest = loadNotices(files()).back();
    std::ranges::replace(latest.date, '-', '/');
    for (const auto& [fromTitle, top] : {std::pair{true, 959.0F}, {false, 899.0F}}) {
        open(Information::create(fromTitle));
        shot(fromTitle ? "news-title" : "news-options");
        EXPECT_EQ(texts().front(), "【" + latest.date + "】");
        const ScreenNode text = findText(latest.text);
        // A text's position is its centre, so half the height is added to get the upper edge,
        // which lies 60 below the top of the area.
        EXPECT_NEAR(text.at.y + text.size.height / 2, top - 60, 1);
        press(back);
        EXPECT_THAT(overlays(), IsEmpty());
    }
}

TEST_F(News, AppendsTheServersNotices) {
    const std::string notice =
        "年末年始もランキングは休まず集計しています。夜ふかしのしすぎには、どうぞお気をつけください。"
        "新しい年も、森の奥で皆さまをお待ちしています。";
    // Written straight into the real server's database before the overlay asks for its notices.
    SQLite::Database(serverFolder_.path() / "server.db", SQLite::OPEN_READWRITE)
        .exec("INSERT INTO news (info, date) VALUES ('" + notice + "', '2026-12-01')");
    visitRealServer();
    open(Information::create(true)).getInformation();
    wait(0.1);
    driver().wheel(frame::centre, -1000);
    shot("news-online");
    EXPECT_TRUE(hasText("【2026/12/01】"));
    const ScreenNode text = findText(notice);
    // Once scrolled to the end, the added text's lower edge must still lie above the bottom
    // margin, or its last line would be cut off.
    EXPECT_GT(text.at.y - text.size.height / 2, findPicture("pic/frame/info.png").at.y - 100);
}

TEST_F(News, AddsNothingOfABadReply) {
    visitFakeServer();
    Information& news = open(Information::create(true));
    const std::size_t shown = screen().nodes.size();
    // The last reply holds one good row and one without a date. A single bad row rejects the whole
    // reply, so the number of nodes stays as it was.
    for (const char* reply :
         {"null", R"({"info":"a","date":"b"})", R"([{"info":"a","date":"b"},{"info":"a"}])"}) {
        fake_.answer("information", reply);
        news.getInformation();
        wait(0.1);
        EXPECT_THAT(screen().nodes, SizeIs(shown)) << reply;
    }
}

}  // namespace
}  // namespace orlena
