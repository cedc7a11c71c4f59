/*
 * Pins down how a script looks up its lines, converts loosely typed values and takes move strings
 * apart.
 */
#include "data/StoryScript.h"

#include <gmock/gmock.h>

namespace orlena {
namespace {

using platform::Dictionary;

// Two entries share number 1, one of them as a string, and the later wins; the length still counts
// all three. A face of 4.9 is cut to 4, a missing face reads as 1, and an unknown number gives a
// line without text.
TEST(StoryScript, FindsLinesByNumberButCountsThemByEntry) {
    const StoryScript script({Dictionary{{"no", 1}, {"str", "first"}}, Dictionary{{"no", 6}, {"str", "far"}},
                              Dictionary{{"no", "1"}, {"str", "later"}, {"face", 4.9}, {"x", "12.5"}}});
    EXPECT_EQ(script.length(), 3);
    EXPECT_EQ(script.line(1).text, "later");
    EXPECT_EQ(script.line(1).face, 4);
    EXPECT_EQ(script.line(1).pose.position.x, 12.5);
    EXPECT_EQ(script.line(6).face, 1);
    EXPECT_EQ(script.line(2).text, "");
}

TEST(StoryScript, ReadsMoveStrings) {
    const MoveItem plain{2, {{160, 260}, 0.5, false}};
    const MoveItem mirrored{2, {{160, 260}, 0.5, true}};
    // Spaces are dropped even within a number, and fields after the flip are ignored. A flip that
    // is absent, 0 or false leaves the figure plain, but an empty one after a last underscore
    // mirrors it. A lone comma yields two default items.
    const std::pair<std::string_view, std::vector<MoveItem>> cases[] = {
        {"", {}},
        {",", {{}, {}}},
        {" a _ 2_1_1 60_260_0.5_ 0 ", {plain}},
        {"a_2_1_160_260_0.5", {plain}},
        {"a_2_1_160_260_0.5_", {mirrored}},
        {"a_2_1_160_260_0.5_false_1_1_1_1_1,b_2_1_160_260_0.5_1", {plain, mirrored}},
    };
    for (const auto& [move, items] : cases) EXPECT_EQ(StoryScript::moveparser(move), items) << move;
}

}  // namespace
}  // namespace orlena
