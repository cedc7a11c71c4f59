/*
 * Checks the text format of figures: how keys are eased, how a bone's pose builds on its parent's,
 * which damage makes parsing fail, and whether the shipped files hold the names listed here.
 */
#include "platform/animation/Project.h"

#include <gtest/gtest.h>

#include "platform/storage/FileIo.h"

namespace platform {
namespace {

const std::string puppet = R"(figure 1
atlas a.png
timing 10 40
animation 1/1
bone arm - 10 0
track arm turn 0 0 20 90
track arm opacity 0 1 20 0.5
bone sleeve arm 30 0
track sleeve lean 0 0 20 45
track sleeve opacity 0 0.5
part cuff sleeve * 0 0 8 8 0 0 8 8
end
)";

TEST(Track, EasesBetweenKeysAndRoundTheEndOfTheLoop) {
    const Track track{{{10, 0}, {20, 8}}};
    // The easing is 3t² - 2t³: frame 12.5 is a quarter of the way, which gives 0.15625 * 8 = 1.25.
    // After the last key the value eases to the first key of the next round, at frame 50, so 35 is
    // halfway and 2.5 counts as 42.5.
    for (const auto& [frame, value] : {std::pair{10.0F, 0.0F}, {12.5, 1.25}, {20, 8}, {35, 4}, {2.5, 1.25}}) {
        EXPECT_FLOAT_EQ(track.valueAt(frame, 40), value) << "frame " << frame;
    }
}

TEST(Project, ABoneMovesAboutItsPivotAndThenWithItsParent) {
    const auto project = Project::parse(puppet);
    ASSERT_TRUE(project);
    // Poses come in the order of the bone lines, so index 1 is the sleeve.
    const Project::Pose sleeve = project->posesAt(20)[1];

    // It leans to (25, -5), which the arm's quarter turn about (10, 0) carries on.
    EXPECT_LT((sleeve.transform.apply({30, -5}) - Vec2{5, -15}).length(), 0.001);
    // Opacity multiplies down the chain: the arm has reached 0.5, and the sleeve's single key
    // holds 0.5 throughout.
    EXPECT_FLOAT_EQ(sleeve.opacity, 0.25);
}

TEST(Project, DamagedTextIsRefused) {
    const std::pair<std::string, std::string> damages[] = {
        {"figure 1", "figure 2"},
        {"end\n", ""},
        {"atlas a.png\n", ""},
        {"animation 1/1\n", ""},
        {"timing 10 40", "timing 0 40"},
        {"end", "timing 10 5\nend"},
        {"end", "dance\nend"},
        {"bone arm -", "bone arm sleeve"},
        {"track arm turn", "track leg turn"},
        {"arm turn", "arm twist"},
        {"0 0 20 90", ""},
        {"0 0 20 90", "0 0 20"},
        {"0 0 20 90", "20 0 20 90"},
        {"0 0 20 90", "0 0 40 90"},
        {"0 0 20 90", "0 0 20 1e999"},
        {"cuff sleeve", "cuff leg"},
        {"sleeve *", "sleeve 1/2"},
        {"8 8\nend", "8\nend"},
    };
    for (const auto& [sound, damaged] : damages) {
        std::string text = puppet;
        // Only the first match is replaced. The sound text has to occur in the puppet, since
        // replace throws when find returns npos.
        text.replace(text.find(sound), sound.size(), damaged);
        EXPECT_FALSE(Project::parse(text)) << sound << " -> " << damaged;
    }
}

TEST(Project, TheBakedCharactersHaveTheFacesAndPartsThatTheGameNames) {
    for (const std::string number : {"1", "2", "3"}) {
        SCOPED_TRACE(number);
        const auto project =
            Project::parse(readFile(ORLENA_ASSET_DIR "/res/chara/" + number + ".ssbp").value_or(""));
        ASSERT_TRUE(project);
        for (int face = 1; face <= 8; ++face) EXPECT_TRUE(project->hasAnimation("1/" + std::to_string(face)));
        if (number != "3") continue;
        for (const std::string part : {"horn", "stone", "beard1", "beard2", "beard3", "beard4"}) {
            // Exactly one part may bear the name, so a duplicate fails as well as an absence.
            EXPECT_EQ(std::ranges::count(project->parts, part, &Project::Part::name), 1) << part;
        }
    }
}

}  // namespace
}  // namespace platform
