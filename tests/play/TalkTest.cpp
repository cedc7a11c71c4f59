/*
 * Checks the remarks made during play: that each line can be shown, and which moves draw one. The
 * moves are made on a real board, and voices() then hands over the numbers of the lines spoken
 * since it was last asked. Those numbers are the key by which a line's text is found again.
 */
#include "data/PlayTalk.h"
#include "tests/play/GameTest.h"

namespace orlena {
namespace {

using Talk = GameTest;

TEST_F(Talk, EveryLineHasAFaceAndFitsTheBubble) {
    startStage(2, 4);
    std::vector<int> numbers;
    for (const TalkLine& line : loadTalkLines(files())) {
        numbers.push_back(line.voice);
        const Size size = label(line.text, style::medium(26))->size();
        EXPECT_TRUE(size.width <= 310 && size.height <= 130) << line.text;
        EXPECT_TRUE(line.face >= 1 && line.face <= 8) << line.text;
    }
    // The order is free but the set is exact, so a line added, dropped or numbered twice fails
    // here.
    EXPECT_THAT(numbers, testing::UnorderedElementsAre(32, 33, 34, 35, 36, 37, 39, 40, 41, 42, 43, 44, 47, 52,
                                                       53, 54, 55, 56, 57, 217));
}

TEST_F(Talk, ANumberThatReachesNoTargetIsAlwaysRemarkedOn) {
    startExtra(GameMode::TRAINING, 7);
    const Board fresh = board();
    const auto isTarget = [&](GridPos pos) { return fresh[pos].isTarget(); };
    const auto lonely = std::ranges::find_if(wholeGrid, [&](GridPos pos) {
        return !isTarget(pos) && std::ranges::none_of(neighbours(pos), isTarget);
    });
    ASSERT_NE(lonely, wholeGrid.end());

    place(*lonely, 1);
    place(*lonely, 2);
    place(*lonely, eraser);
    // Two numbers, two remarks: the erasing in between the end and the second number's remark adds
    // none.
    EXPECT_THAT(voices(), ElementsAre(55, 55));
}

TEST_F(Talk, AboutOneMoveInFourIsRemarkedOn) {
    startStage(2, 4);
    constexpr int changes = 60;
    for (int change = 0; change < changes; ++change) {
        tapCell({0, 0});
        wait(3);
    }
    const std::vector<int> said = voices();
    EXPECT_THAT(said, testing::Each(testing::AnyOf(52, 53, 54)));
    // One in four of 60 would be 15; the bounds of 6 to 29 leave room for chance.
    EXPECT_THAT(said.size(), testing::AllOf(testing::Gt(5), testing::Lt(changes / 2)));
    EXPECT_TRUE(hasText(findTalkLine(files(), said.back()).text));
}

}  // namespace
}  // namespace orlena
