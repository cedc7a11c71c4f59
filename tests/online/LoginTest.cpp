/*
 * Plays whole visits of the login overlay against a real and a fake server, and checks both the
 * requests sent and the identity kept afterwards. A test sets the replies on fake_ first, then
 * starts a visit with the settings it wants on the device, and reads the outcome from take(),
 * account() and shared(). take() hands over the requests gathered so far and leaves none behind,
 * so each call sees only what came since the last. Tests that look at the time before the login
 * ends call startBlank() and beginVisit() themselves, because visit() returns only when the
 * overlay is gone or its wait is over.
 */
#include "platform/storage/FileIo.h"
#include "tests/online/OnlineTest.h"
#include "tests/support/FaultyProxy.h"

namespace orlena {
namespace {

using Login = OnlineTest;
using testing::Pair;

TEST_F(Login, RegistersOnceAndLogsInAtEveryVisit) {
    const Player first(real_.url(), "first");
    visit({.settings = {{"name", "stale"}}, .server = real_.url()});
    const Identity registered = account().identity();
    // The player made above took the first id, so the game is given 2.
    EXPECT_EQ(setting("playerID").asInt(), 2);
    // A name stored without a player id does not count as an identity: registration starts from
    // the default name, not from "stale".
    EXPECT_EQ(setting("name").asString(), "USER");
    EXPECT_EQ(setting("entry").asString(), "20260131120000");
    ASSERT_THAT(registered.pass, testing::MatchesRegex("[a-zA-Z0-9]{40}"));
    // The password must not stand in plain text in any file directly in the data folder. The
    // iterator does not go down into subfolders.
    for (const auto& file : std::filesystem::directory_iterator(dataFolder())) {
        if (!file.is_regular_file()) continue;
        EXPECT_EQ(readFile(file.path())->find(registered.pass), std::string::npos) << file;
    }

    // Each visit makes a new code, so after two more visits there are three: the current one and
    // the one before it are accepted, the oldest gets a 403.
    const std::string oldCode = shared().code;
    visitRealServer();
    const std::string previousCode = shared().code;
    visitRealServer();
    EXPECT_EQ(account().identity(), registered);
    EXPECT_EQ(first.ask("information", {{"playerID", "2"}, {"code", shared().code}}).status, 200);
    EXPECT_EQ(first.ask("information", {{"playerID", "2"}, {"code", previousCode}}).status, 200)
        << "for the requests that were under way as it logged in again";
    EXPECT_EQ(first.ask("information", {{"playerID", "2"}, {"code", oldCode}}).status, 403);
}

TEST_F(Login, TriesFiveCredentialsAndKeepsTheOneThatWasTaken) {
    visit({.server = fake_.url()});
    std::set<std::string> tried;
    // A set drops duplicates, so a size of 5 shows five different passwords, not one sent five
    // times.
    for (auto& body : fake_.take("setEntry")) tried.insert(body["pass"]);
    EXPECT_THAT(tried, SizeIs(5));
    EXPECT_EQ(account().identity(), Identity{});

    // Two refusals and then any other reply, even "null", mean that the third credential was
    // taken. The id 12.7 is cut to 12.
    fake_.answer("setEntry", FakeServer::refusal, FakeServer::refusal, "null");
    fake_.answer("getEntry", R"({"id":12.7})");
    visit({.server = fake_.url()});
    auto attempts = fake_.take("setEntry");
    ASSERT_THAT(attempts, SizeIs(3));
    EXPECT_THAT(attempts[2], IsSupersetOf(FakeServer::Body{{"name", "USER"}, {"os", "other"}}));
    // Built from the third attempt, since the id must be fetched, the login made and the identity
    // stored with that pair and not with a refused one.
    const FakeServer::Body credential{{"pass", attempts[2]["pass"]}, {"entry", attempts[2]["entry"]}};
    EXPECT_THAT(fake_.take("getEntry"), ElementsAre(credential));
    EXPECT_THAT(fake_.take("login"), ElementsAre(IsSupersetOf(credential)));
    EXPECT_EQ(account().identity(), (Identity{12, "USER", credential.at("pass"), credential.at("entry")}));
}

TEST_F(Login, StoresNothingWithoutAnIdThatItCanKeep) {
    fake_.answer("setEntry", "{}");
    // The credential is taken each time, but no reply gives a usable id: a refusal, no object,
    // text for a number, a list, no JSON, and a number too large. 4294967297 is 2^32 + 1, which
    // would pass for player 1 if it were cut to 32 bits.
    for (const char* reply : {FakeServer::refusal, "null", R"({"id":"12"})", R"([{"id":12}])", "<html>",
                              R"({"id":4294967297})"}) {
        fake_.answer("getEntry", reply);
        visit({.server = fake_.url()});
        EXPECT_EQ(account().identity(), Identity{}) << reply;
        EXPECT_THAT(fake_.take("login"), IsEmpty()) << reply;
    }
}

TEST_F(Login, HoldsBackTouchesUntilItEndsWhateverTheServerSays) {
    fake_.answer("login", "null");
    startBlank({.settings = {{"playerID", 5}}, .server = fake_.url()});
    beginVisit();
    // This tap falls while the overlay is up and must be swallowed, not kept for later; the same
    // tap after the login reaches the screen below.
    tap(frame::centre);
    wait(0.5);
    EXPECT_THAT(takeEvents(), IsEmpty());
    tap(frame::centre);
    wait(0.5);
    EXPECT_THAT(takeEvents(), ElementsAre("tap"));
    EXPECT_EQ(setting("playerID").asInt(), 5);
    EXPECT_THAT(fake_.take("setEntry"), IsEmpty());
}

TEST_F(Login, TakesTheIdUnderWhichTheServerHoldsItsCredential) {
    const Identity held{5, "Mio", "held", "20250101000000"};
    const platform::Dictionary stored{
        {"playerID", 5}, {"name", "Mio"}, {"pass", "held"}, {"entry", "20250101000000"}};
    // Only a JSON number that is at least 1 once cut to an integer replaces the stored id: 7.9
    // gives 7, while 0, -3, the text "7", a list, "null" and a 403 all leave 5 in place.
    for (const auto& [reply, id] : std::vector<std::pair<std::string, int>>{{R"({"id":7})", 7},
                                                                            {R"({"id":7.9})", 7},
                                                                            {R"({"id":0})", 5},
                                                                            {R"({"id":-3})", 5},
                                                                            {R"({"id":"7"})", 5},
                                                                            {R"([{"id":7}])", 5},
                                                                            {"null", 5},
                                                                            {FakeServer::forbidden, 5}}) {
        fake_.answer("login", reply);
        visit({.settings = stored, .server = fake_.url()});
        EXPECT_EQ(account().identity(), (Identity{id, held.name, held.pass, held.entry})) << reply;
        // The id is held in two places, and requests would go out under the wrong player if
        // shared() did not follow the account.
        EXPECT_EQ(shared().playerID, id) << reply;
        EXPECT_THAT(fake_.take("setEntry"), IsEmpty()) << reply;
    }
}

TEST_F(Login, LetsTheScreenBelowGoAfterASingleTimeOut) {
    for (const auto& [settings, endpoint] : std::vector<std::pair<platform::Dictionary, std::string>>{
             {{}, "setEntry"}, {{{"playerID", 5}}, "login"}}) {
        SCOPED_TRACE(endpoint);
        fake_.answer(endpoint, FakeServer::silence);
        startBlank({.settings = settings, .server = fake_.url()});
        beginVisit();
        wait(0.1);
        tap(frame::centre);
        wait(0.5);
        EXPECT_THAT(takeEvents(), ElementsAre("tap"));
        // A time-out ends the login at the first attempt, unlike a refusal, after which
        // registration tries again.
        EXPECT_THAT(fake_.take(endpoint), SizeIs(1));
        // In the first case the line above has already taken the one setEntry; in the second this
        // shows that a login timing out sets off no registration.
        EXPECT_THAT(fake_.take("setEntry"), IsEmpty());
    }
}

TEST_F(Login, HoldsBackTheRequestsThatCarryTheIdentityUntilItIsSettled) {
    FaultyProxy slow(fake_.url());
    slow.setDelay(std::chrono::milliseconds(600));
    slow.fault("login.php", {FaultyProxy::Fault::delay});
    fake_.answer("login", R"({"id":7})");
    fake_.answer("information", "[]");
    fake_.answer("setEntry", "{}");
    startBlank({.settings = {{"playerID", 5}}, .server = slow.url()});
    beginVisit();
    Kavel::sendData({.endpoint = endpoint::information, .carriesIdentity = true});
    // Uses setEntry as a plain request without the identity; player 5 is already registered, so no
    // registration of the overlay's own is mixed in.
    Kavel::sendData({.endpoint = endpoint::setEntry, .body = {{"name", "plain"}}});
    // Half of the login's delay: long enough for the plain request to arrive, too short for the
    // login to be settled.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_THAT(fake_.take("information"), IsEmpty());
    EXPECT_THAT(fake_.take("setEntry"), SizeIs(1)) << "what does not carry it goes at once";
    wait(0.1);
    // The id is 7, from the login's reply, though it was 5 when sendData was called: the identity
    // is filled in when the request goes out, not when it is posted.
    EXPECT_THAT(fake_.take("information"),
                ElementsAre(FakeServer::Body{{"playerID", "7"}, {"code", shared().code}}));
}

TEST_F(Login, AnswersEveryRequestWithinOneTimeOutOfItsPostingThoughTheServerIsSilent) {
    for (const char* endpoint : {"setRanking", "login", "getRanking"})
        fake_.answer(endpoint, FakeServer::silence);
    startBlank({.settings = {{"playerID", 5}}, .server = fake_.url()});
    const auto posted = std::chrono::steady_clock::now();
    // A run's, sent as it ended, before the hub that logs in again.
    Kavel::sendData({.endpoint = endpoint::setRanking, .carriesIdentity = true});
    beginVisit();
    // The callback writes to this local by reference, so the wait below asks for the reply as well
    // as for the end of the overlay.
    std::optional<Reply> ranking;
    Kavel::sendData({.endpoint = endpoint::getRanking,
                     .onReply = [&ranking](const Reply& reply) { ranking = reply; },
                     .carriesIdentity = true});
    waitUntil([&ranking] { return !hasOverlay("NameEntry") && ranking; }, 1);
    EXPECT_TRUE(ranking && ranking->timedOut());
    // Two time-outs of 4 s in a row would take 8 s, so a limit of 6 s leaves slack for one but
    // fails if any request waits for another's to run out.
    EXPECT_LT(std::chrono::steady_clock::now() - posted, std::chrono::seconds(6))
        << "each in its own 4 s, none after another's";
}

TEST_F(Login, RegistersAtTheStartAfterASlowRegistration) {
    // The first visit meets silence and stores nothing; the second registers from the start, which
    // is why only one login is seen in the end.
    fake_.answer("setEntry", FakeServer::silence, "{}");
    fake_.answer("getEntry", R"({"id":12})");
    visit({.server = fake_.url()});
    EXPECT_EQ(account().identity(), Identity{});
    visit({.server = fake_.url()});
    EXPECT_EQ(account().identity().playerID, 12);
    EXPECT_THAT(fake_.take("login"), SizeIs(1));
}

TEST_F(Login, RegistersAgainOnceAStartWhenTheServerHasForgottenIt) {
    const FakeServer::Body held{{"pass", "held"}, {"entry", "20250101000000"}};
    // Stays the answer for the whole test, so the login after the new registration is told the
    // same, and so is each later visit.
    fake_.answer("login", FakeServer::gone);
    fake_.answer("setEntry", FakeServer::refusal, FakeServer::refusal, "{}");
    fake_.answer("getEntry", R"({"id":9})");
    visit({.settings = {{"playerID", 5}, {"name", "Mio"}, {"pass", "held"}, {"entry", "20250101000000"}},
           .server = fake_.url()});
    const auto attempt =
        IsSupersetOf(FakeServer::Body{{"name", "Mio"}, {"pass", "held"}, {"entry", "20250101000000"}});
    // A first registration changes its credential after a refusal; this one repeats the stored one
    // all three times, so that the player stays the same to a server that still holds it.
    EXPECT_THAT(fake_.take("setEntry"), ElementsAre(attempt, attempt, attempt))
        << "with the credential that the server may yet know";
    EXPECT_THAT(fake_.take("getEntry"), ElementsAre(held));
    EXPECT_THAT(fake_.take("login"), ElementsAre(IsSupersetOf(held), IsSupersetOf(held)));
    EXPECT_EQ(account().identity(), (Identity{9, "Mio", "held", "20250101000000"}));
    EXPECT_EQ(shared().playerID, 9);

    beginVisit();
    waitUntil([] { return !hasOverlay("NameEntry"); }, 1);
    EXPECT_THAT(fake_.take("login"), SizeIs(1));
    EXPECT_THAT(fake_.take("setEntry"), IsEmpty()) << "not twice in a start";

    // The limit of one new registration lasts only as long as the running game, so a restart
    // allows another.
    restart();
    beginVisit();
    waitUntil([] { return !hasOverlay("NameEntry"); }, 1);
    EXPECT_THAT(fake_.take("setEntry"), ElementsAre(Contains(Pair("name", "Mio"))))
        << "but again in the next";
}

TEST_F(Login, RegistersAgainOnlyWhenTheServerSaysItHasForgotten) {
    // None of these is FakeServer::gone, the one reply that leads to a new registration in the
    // test above. The stored id must outlive them all.
    for (const char* reply : {FakeServer::forbidden, FakeServer::refusal, "null", FakeServer::silence}) {
        fake_.answer("login", reply);
        visitFakeServer();
        EXPECT_THAT(fake_.take("login"), SizeIs(1)) << reply;
        EXPECT_THAT(fake_.take("setEntry"), IsEmpty()) << reply;
        EXPECT_EQ(account().identity().playerID, 5) << reply;
    }
}

TEST_F(Login, MovesPlainPasswordsIntoProtectedStorage) {
    visit({.settings = {{"playerID", 5}, {"pass", "old"}, {"alliancePass", "1234"}}, .server = fake_.url()});
    EXPECT_EQ(fake_.take("login").at(0)["pass"], "old");
    EXPECT_TRUE(setting("pass").isNull());

    // An emptied password has to stay empty after the restart, and must not fall back to the
    // "1234" that the plain settings once held.
    account().setAlliancePass("");
    restart();
    EXPECT_EQ(account().identity().pass, "old");
    EXPECT_EQ(account().alliancePass(), "");
}

TEST_F(Login, LosesNoCredentialWhenProtectedStorageCannotBeWritten) {
    // Puts a folder with something in it where the secrets file belongs, so that no file can be
    // written or moved there.
    const auto blockSecrets = [this] { create_directories(dataFolder() / "secrets.plist" / "in the way"); };
    visit({.prepare = blockSecrets, .server = real_.url()});
    // A new registration whose password cannot be kept stores no id either, since the id would be
    // of no use without it.
    EXPECT_TRUE(setting("playerID").isNull());

    visit({.settings = {{"playerID", 5}, {"pass", "old"}}, .prepare = blockSecrets, .server = fake_.url()});
    // The plain copy may be removed only once the protected one is written; here it is the last
    // copy.
    EXPECT_EQ(setting("pass").asString(), "old");
}

}  // namespace
}  // namespace orlena
