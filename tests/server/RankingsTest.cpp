#include <random>

#include "tests/server/ServerFixture.h"

namespace {

class Rankings : public ServerFixture {
protected:
    Answer ranking(const std::string& serial = "500") const {
        return ann.ask("getRanking", {{"serial", serial}});
    }

    std::string annsRankWith(int score) const {
        return ann.ask("getRankNumber", {{"serial", "500"}, {"score", std::to_string(score)}}).body;
    }
};

TEST_F(Rankings, HoldEachPlayersBestRunAndTheEarlierOfEqualOnesLeads) {
    ann.finishRun(100, 2);
    bob.finishRun(300, 4);
    ann.finishRun(300, 5);
    bob.finishRun(300, 9);
    bob.finishRun(50, 1);
    ann.finishRun(999, 7, "711");
    EXPECT_EQ(ranking().body, R"([{"name":"bob","player":2,"score":300,"waves":4},)"
                              R"({"name":"ann","player":1,"score":300,"waves":5}])");
    EXPECT_EQ(ranking("711").body, R"([{"name":"ann","player":1,"score":999,"waves":7}])");
    EXPECT_EQ(ranking("300").body, "[]");
}

TEST_F(Rankings, CountOnlyOtherPlayersBetterScoresOnTheSameBoard) {
    ann.finishRun(500);
    bob.finishRun(700);
    bob.finishRun(10, 1, "301");
    EXPECT_EQ(annsRankWith(0), R"({"next":700,"rank":2})");
    EXPECT_EQ(annsRankWith(700), R"({"next":0,"rank":1})");

    const auto counts = ann.ask("getAllRankNumber", scoreOnEveryBoard("0")).json();
    for (const auto& [serial, score] : scoreOnEveryBoard("0")) {
        EXPECT_EQ(counts.get(serial).serialize(), serial == "500" || serial == "301" ? "1" : "0") << serial;
    }
}

TEST_F(Rankings, AgreeWithPlainCountingInACrowd) {
    std::mt19937 random(1);
    std::vector<int> bests;
    for (int number = 0; number < 110; ++number) {
        const Player player = newPlayer(fmt::format("p{}", number));
        const std::array runs{static_cast<int>(random() % 90) * 5, static_cast<int>(random() % 450)};
        for (const int score : runs) player.finishRun(score);
        bests.push_back(std::ranges::max(runs));
    }
    std::ranges::sort(bests);

    for (int score = 0; score <= 450; ++score) {
        const auto better = std::ranges::upper_bound(bests, score);
        const int next = better == bests.end() ? 0 : *better;
        ASSERT_EQ(annsRankWith(score),
                  fmt::format(R"({{"next":{},"rank":{}}})", next, bests.end() - better + 1));
    }
    const auto rows = ranking().json().get<picojson::array>();
    ASSERT_EQ(rows.size(), 100U);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row].get("score").get<double>(), bests[bests.size() - 1 - row]);
    }
}

}  // namespace
