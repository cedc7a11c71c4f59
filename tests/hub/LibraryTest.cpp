/*
 * Walks through the library's books and panels, checking which rows are open at each progress,
 * what closed ones say, and that taps at awkward moments leave neither a second panel nor a dead
 * shelf. Many checks count back buttons: there is one for each open panel, and countOf also finds
 * those out of sight, so a panel left behind cannot hide.
 */
#include "tests/hub/HubTest.h"

namespace orlena {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Library : public HubTest {
protected:
    static constexpr const char* tutorials = "res/library/1.png";
    static constexpr const char* stories = "res/library/2.png";
    static constexpr const char* glossary = "res/library/3.png";

    void enterLibrary(int progress, const Launch& launch = {}) {
        enterHub(progress, launch);
        goTo(Room::library);
    }

    /// How many rows a book has that are not closed.
    int openRows(std::string_view book) {
        press(book);
        const int open = countOf("res/home/textlist.png") - countOf("?????");
        press(back);
        return open;
    }
};

TEST_F(Library, OpensUpWithTheStory) {
    // One hexadecimal digit for each progress from 0 to 19, so that ten fits in one place:
    // progress 4 gives 2 and progress 19 gives A, or 10. A higher finalProgress needs more digits
    // here.
    const std::string_view storyCounts = "0112234455667788889A";
    for (int progress = 0; progress <= finalProgress; ++progress) {
        SCOPED_TRACE(progress);
        enterLibrary(progress, {.server = "none"});
        // Adds up conditions as 0 or 1: at progress 10 the first two hold, so two tutorials are
        // open.
        EXPECT_EQ(openRows(tutorials), (progress > 1) + (progress > 8) + (progress > 14));
        EXPECT_EQ(fmt::format("{:X}", openRows(stories)).front(), storyCounts[progress]);

        // The step picks both the picture and the notice: progress 11 gives step 1, so 5-1.png and
        // notice 2.
        const int allianceStep = (progress >= 10) + (progress >= 12);
        press(fmt::format("res/library/5-{}.png", allianceStep));
        EXPECT_TRUE(showsDialog("alliance", allianceStep + 1));
        pressText("OK");
        const int extraStep = 1 + (progress >= 6) + (progress >= 10);
        press(fmt::format("res/library/4-{}.png", extraStep));
        // At step 3, from progress 10 on, the button opens the panel itself and no dialog comes
        // up.
        EXPECT_TRUE(extraStep == 3 ? hasPicture("res/extra/s3.png") : showsDialog("extra", extraStep));
    }
    enterLibrary(19, {.settings = {{"ex600", true}}});
    // The ex600 setting opens one more story row than progress 19 alone does.
    EXPECT_EQ(openRows(stories), 11);
}

TEST_F(Library, ReplaysOpenRowsAndExplainsClosedOnes) {
    enterLibrary(3);
    press(tutorials);
    EXPECT_EQ(countOf("res/home/textlist.png"), 3);
    pressText("?????");
    EXPECT_TRUE(showsDialog("tutorial", 1));
    pressText("OK");
    tapText(loadLibraryTitle(files(), LibraryCategory::tutorial, 1));
    EXPECT_EQ(scene(), "Game");

    enterLibrary(3);
    press(stories);
    tap(320, 940 - 110 * 4.5);
    wait(0.3);
    EXPECT_TRUE(showsDialog("story", 5));
    pressText("OK");
    tapText("石の番人");
    EXPECT_EQ(scene(), "Novel");
}

TEST_F(Library, TheAllianceScreenIsForDevelopers) {
    enterLibrary(10);
    shared().developerSwitch = true;
    press("res/library/5-1.png");
    EXPECT_TRUE(hasOverlay("Alliance"));
}

TEST_F(Library, LeavingAtAnyMomentOfASlideLeavesItWorking) {
    enterLibrary(19);
    for (const auto* book : {tutorials, stories, glossary, "res/library/4-3.png"}) {
        // The moments lie before, during and near the end of the 0.7 seconds that a slide is given
        // elsewhere.
        for (const double moment : {0.0, 0.1, 0.3, 0.45, 0.6}) {
            SCOPED_TRACE(fmt::format("{} after {} s", book, moment));
            tapPicture(book);
            wait(moment);
            ASSERT_EQ(countOf(back), 1);
            goTo(Room::shop);
            EXPECT_EQ(countOf(back), 0);
            goTo(Room::library);
        }
    }
}

TEST_F(Library, HoldsOnePanelHoweverWildlyItIsTapped) {
    enterLibrary(19);
    // Taken now, as the shelf's row is out of reach once the panel slides in.
    const Vec2 extraRow = findPicture("res/library/4-3.png").at;
    tapPicture(glossary);
    for (int i = 0; i < 20; ++i) tap(5, extraRow.y);
    pressRoom(Room::library);
    wait(1);
    EXPECT_EQ(countOf(back), 1);
    EXPECT_FALSE(hasPicture(glossary)) << "the footer does not bring the shelf back over a panel";

    cues(effects);
    tapPicture(back);
    tapPicture(back);
    // Two quick taps on back make one sound, so the second was not taken.
    EXPECT_THAT(cues(effects), ElementsAre(9));
    wait(1);
    EXPECT_EQ(countOf(back), 0);
    EXPECT_TRUE(hasPicture(glossary));
}

}  // namespace
}  // namespace orlena
