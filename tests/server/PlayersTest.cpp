/*
 * Checks how players are registered, recognised, renamed and kept through an upgrade, and what the
 * server stores about them. A player is known by the pair of pass and entry, and each later
 * request by the id and a login code. Some cases change these fields on ann or restart the server
 * on the same file.
 */
#include "tests/server/ServerFixture.h"
#include "tests/support/FolderContents.h"

namespace {

using Players = ServerFixture;
using testing::HasSubstr;
using testing::Not;

TEST_F(Players, AreKnownByCredentialAndStamp) {
    EXPECT_EQ(ann.logIn().body, R"({"id":1})");
    EXPECT_EQ(bob.logIn().body, R"({"id":2})");
    // The name sets the pass and the entry is the same for new players, so this repeats ann's
    // credential.
    EXPECT_EQ(newPlayer("ann").id, "1") << "registering twice makes no second player";
    EXPECT_EQ(newPlayer("cat").id, "3");

    ann.entry = "20260131120001";
    EXPECT_EQ(ann.post("getEntry", {{"pass", ann.pass}, {"entry", ann.entry}}).body, "null");
    EXPECT_EQ(ann.logIn().body, R"({"error":"unknown credential"})");
    EXPECT_EQ(ann.logIn().status, 410) << "which no other refusal uses";
}

TEST_F(Players, NeedTheCodeOfOneOfTheirLastTwoLoginsEverywhere) {
    const std::string staleCode = std::exchange(ann.code, "0123456789abcdef");
    ASSERT_EQ(ann.logIn().status, 200);
    const std::string previousCode = std::exchange(ann.code, "fedcba9876543210");
    ASSERT_EQ(ann.logIn().status, 200);
    // If a repeated login moved the codes along, the new code would fill both places and
    // previousCode would be refused below.
    ASSERT_EQ(ann.logIn().status, 200) << "the same login again keeps the one before";
    for (const char* endpoint :
         {"nameChange", "setRanking", "getRanking", "getRankNumber", "getAllRankNumber", "getAlliance",
          "getSearchAlliance", "getPlayerAlliance", "setAlliance", "delAlliance", "withdrawalAlliance",
          "changeAlliance", "information"}) {
        SCOPED_TRACE(endpoint);
        // The other members are missing here, so a 403 shows that the player is checked before
        // them. For valid codes other refusals may follow, hence the NE below.
        EXPECT_EQ(ann.ask(endpoint, {{"code", staleCode}}).status, 403);
        EXPECT_EQ(ann.ask(endpoint, {{"code", bob.code}}).status, 403);
        EXPECT_EQ(ann.ask(endpoint, {{"playerID", "0"}}).status, 403);
        EXPECT_NE(ann.ask(endpoint, {{"code", previousCode}}).status, 403);
        EXPECT_NE(ann.ask(endpoint).status, 403);
    }
}

TEST_F(Players, OutliveTheUpgradeOfADatabaseFromBeforeThePreviousCode) {
    ann.finishRun(20);
    server.reset();
    // The server is closed first; then the missing column and the old number make the file look
    // like version 1, which the next start has to upgrade.
    openDatabase().exec("ALTER TABLE players DROP COLUMN previousCode; PRAGMA user_version = 1");
    server.emplace(folder / "server.db");
    // The new server has another port.
    ann.url = bob.url = server->url();

    EXPECT_EQ(bob.ask("getRankNumber", {{"serial", "500"}, {"score", "10"}}).body, R"({"next":20,"rank":2})")
        << "what was stored before stays";
    const std::string previousCode = std::exchange(ann.code, "0123456789abcdef");
    ASSERT_EQ(ann.logIn().status, 200);
    EXPECT_EQ(ann.ask("information", {{"code", previousCode}}).status, 200);
    server.reset();
    server.emplace(folder / "server.db");
    EXPECT_EQ(openDatabase().execAndGet("PRAGMA user_version").getInt(), 2);
}

TEST_F(Players, ChangeTheirNameToAnyTwelveCharacters) {
    ann.finishRun(20);
    bob.finishRun(10);
    // The first name is twelve characters but far more bytes; the others would break SQL or JSON
    // that was put together without quoting.
    for (const char* name : {"十二文字のなまえです🌸！", "NO NAME", "'); DROP --", "\"\\"}) {
        EXPECT_EQ(ann.ask("nameChange", {{"cName", name}}).status, 200);
        const auto ranking = bob.ask("getRanking", {{"serial", "500"}}).json();
        EXPECT_EQ(ranking.get(0).get("name").to_str(), name);
        EXPECT_EQ(ranking.get(1).get("name").to_str(), "bob");
    }
}

TEST_F(Players, LeaveNoSecretOnTheDisk) {
    ASSERT_EQ(ann.ask("setAlliance", {{"name", "forest"}, {"comment", "hi"}, {"pass", "７３９１"}}).status,
              200);
    const std::string stored = folderContents(folder.path());
    // Shows that the search reaches stored text, without which the absence of the secrets would
    // prove nothing.
    EXPECT_THAT(stored, HasSubstr("forest"));
    for (const std::string& secret : {ann.pass, ann.code, std::string("７３９１")}) {
        EXPECT_THAT(stored, Not(HasSubstr(secret)));
    }
}

TEST_F(Players, ReadTheOperatorsNewsNewestFirst) {
    EXPECT_EQ(ann.ask("information").body, "[]");
    openDatabase().exec("INSERT INTO news (date, info) VALUES ('2026-01-01', 2026), ('2026-02-01', '更新')");
    EXPECT_EQ(ann.ask("information").body,
              R"([{"date":"2026-02-01","info":"更新"},{"date":"2026-01-01","info":"2026"}])");
}

}  // namespace
