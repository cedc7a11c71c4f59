/*
 * Checks alliances over HTTP: creating, finding, joining, leaving, passing on and deleting them,
 * and the limits on members and password guesses. The helpers send one request each for a given
 * player, and rush sends many at once from separate threads. Replies are compared as whole texts,
 * so the order of members in the JSON matters too.
 */
#include <future>

#include "tests/server/ServerFixture.h"

namespace {

const std::string noAlliance = R"([{"alliance":0,"author":-1}])";
const std::string joined = R"({"success":2})";
const std::string wrongPassword = R"({"success":1})";
const std::string full = R"({"success":0})";

Answer create(const Player& player, const std::string& pass) {
    return player.ask("setAlliance",
                      {{"name", "森"}, {"comment", "hi"}, {"pass", pass}, {"preAlliance", "0"}});
}

Answer join(const Player& player, const std::string& alliance, const std::string& pass = "") {
    return player.ask("changeAlliance", {{"alliance", alliance}, {"pass", pass}, {"preAlliance", "0"}});
}

/// A member of the player's own alliance.
std::string own(const Player& player, const std::string& name) {
    return player.ask("getPlayerAlliance").json().get(0).get(name).to_str();
}

class Alliances : public ServerFixture {
protected:
    /// Has new players try alliance 1 all at once, and counts the replies by body or, if refused, by status.
    std::map<std::string, int> rush(int players, const std::string& pass) const {
        std::vector<std::future<Answer>> answers(players);
        for (int number = 0; auto& answer : answers) {
            // The name is made in the launching thread as the lambda is created. Read through the
            // reference inside the new threads, number would be raced for and names could repeat.
            // Each thread registers its player before joining.
            answer = std::async(std::launch::async, [&, name = fmt::format("p{}", number++)] {
                return join(newPlayer(name), "1", pass);
            });
        }
        std::map<std::string, int> counts;
        for (auto& pending : answers) {
            const Answer answer = pending.get();
            ++counts[answer.status == 200 ? answer.body : std::to_string(answer.status)];
        }
        return counts;
    }
};

TEST_F(Alliances, AreCreatedFoundJoinedLeftAndDeleted) {
    EXPECT_EQ(bob.ask("getAlliance").body, "[]");
    EXPECT_EQ(create(ann, "0123").body, R"({"alliance":1})");

    const std::string row =
        R"([{"comment":"hi","icon":1,"id":1,"name":"森","owner":"ann","passkey":1,"vol":1}])";
    EXPECT_EQ(bob.ask("getAlliance", {{"id", ""}}).body, row);
    EXPECT_EQ(bob.ask("getSearchAlliance", {{"id", "0001"}}).body, row);
    EXPECT_EQ(bob.ask("getSearchAlliance", {{"id", "2"}}).body, "[]");

    // The missing zero matters, so passwords are compared as text, unlike the id 0001 above.
    for (const char* wrong : {"123", ""}) EXPECT_EQ(join(bob, "1", wrong).body, wrongPassword);
    EXPECT_EQ(bob.ask("getPlayerAlliance").body, noAlliance);
    EXPECT_EQ(join(bob, "1", "0123").body, joined);
    EXPECT_EQ(bob.ask("getPlayerAlliance").body,
              R"([{"alliance":1,"author":1,"comment":"hi","name":"森","passkey":1,"vol":2}])");

    EXPECT_EQ(bob.ask("delAlliance", {{"alliance", "1"}}).status, 403);
    // Bob is in alliance 1, so leaving 2 is a conflict and changes nothing.
    EXPECT_EQ(bob.ask("withdrawalAlliance", {{"alliance", "2"}}).status, 409);
    EXPECT_EQ(bob.ask("withdrawalAlliance", {{"alliance", "1"}}).status, 200);
    EXPECT_EQ(own(ann, "vol"), "1");

    EXPECT_EQ(join(bob, "1", "0123").body, joined);
    EXPECT_EQ(ann.ask("delAlliance", {{"alliance", "1"}}).status, 200);
    EXPECT_EQ(bob.ask("getPlayerAlliance").body, noAlliance);
    EXPECT_EQ(join(bob, "1", "0123").status, 404);
    EXPECT_EQ(create(ann, "").body, R"({"alliance":2})")
        << "a stale list must not lead into another alliance";
}

TEST_F(Alliances, PassToTheOldestMemberAndEndWithTheLast) {
    const Player cat = newPlayer("cat");
    create(ann, "");
    join(cat, "1");
    join(bob, "1");
    EXPECT_EQ(join(ann, "1").body, joined);
    EXPECT_EQ(own(bob, "author"), ann.id) << "joining one's own alliance changes nothing";

    // Creating a second alliance takes ann out of the first, which passes to cat, who joined
    // before bob. When both follow her, alliance 1 has no members left and is gone.
    create(ann, "");
    EXPECT_EQ(own(ann, "alliance"), "2");
    EXPECT_EQ(own(ann, "passkey"), "0");
    EXPECT_EQ(own(bob, "author"), cat.id);

    join(bob, "2");
    join(cat, "2");
    EXPECT_EQ(own(ann, "vol"), "3");
    EXPECT_EQ(ann.ask("getSearchAlliance", {{"id", "1"}}).body, "[]");
}

TEST_F(Alliances, HoldThirtyEvenInARush) {
    create(ann, "7");
    // Ann is the first of the thirty, so 29 of the 35 get in.
    EXPECT_EQ(rush(35, "7").at(joined), 29);

    create(bob, "");
    EXPECT_EQ(join(bob, "1", "7").body, full);
    // A refused join must not cost bob the alliance he already has.
    EXPECT_EQ(own(bob, "alliance"), "2");
}

TEST_F(Alliances, LimitWrongPasswordsPerPlayerAndPerAllianceForAWhile) {
    create(ann, "7");
    for (int guess = 0; guess < 5; ++guess) EXPECT_EQ(join(bob, "1", "8").body, wrongPassword);
    EXPECT_EQ(join(bob, "1", "7").status, 429);
    // Bob's five wrong guesses count against the alliance too, so 15 more reach its limit of 20
    // and the last five players are turned away, though each guesses for the first time.
    EXPECT_EQ(rush(20, "8"), (std::map<std::string, int>{{wrongPassword, 15}, {"429", 5}}));

    // Makes the guesses fifteen minutes older instead of waiting.
    openDatabase().exec("UPDATE guesses SET time = time - 15 * 60");
    EXPECT_EQ(join(bob, "1", "7").body, joined);
}

}  // namespace
