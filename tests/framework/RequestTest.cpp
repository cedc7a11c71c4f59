/*
 * Checks what a server's answer must look like before the game uses it, then sends real requests
 * to a small local server that returns each body it receives. The first tests feed text straight
 * into a reply; the later ones need a running screen, because an answer is delivered only to a
 * layer that is still in the scene.
 */
#include <httplib.h>

#include "framework/Overlay.h"
#include "tests/framework/BlankScreenTest.h"

namespace orlena {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Status and success are always good here, so the body alone decides the outcome.
Reply replyOf(std::string body) {
    return Reply({.succeeded = true, .status = 200, .body = std::move(body)});
}

TEST(ReplyGate, LetsNothingThroughButOneWholeValue) {
    std::string nested;
    for (int depth = 0; depth < 100'000; ++depth) nested += R"({"a":)";
    // Covers nesting without end, a number too large for a double, text or a zero byte after the
    // value, a byte that is not UTF-8, truncation, and a list with a member that is no object. The
    // `s` suffix matters: without it the string would stop at the zero byte and be valid.
    const std::string refused[] = {
        nested,
        std::string(100'000, '['),
        R"({"id":1e999})",
        R"({"id":1} x)",
        "{\"id\":1}\0"s,
        "{\"id\":\"\xff\"}",
        R"({"id":1)",
        "",
        R"([{"id":1},2])",
        "<html>502</html>",
    };
    for (const std::string& body : refused) {
        const Reply reply = replyOf(body);
        EXPECT_TRUE(!reply.noData() && !reply.object() && !reply.objects()) << body.substr(0, 30);
    }
    EXPECT_FALSE(Reply({.succeeded = false, .status = 500, .body = R"({"id":1})"}).object());
    // A list holding one empty object means "no data", whereas an empty list is a valid list of
    // nothing.
    EXPECT_TRUE(replyOf("[{}]").noData());
    EXPECT_FALSE(replyOf("[{}]").objects());
    EXPECT_TRUE(replyOf("[]").objects());
}

TEST(ReplyGate, GivesMembersOnlyInTheirOwnType) {
    // The space in front and the newline behind are allowed. 4294967296 is 2^32, too wide for an
    // int, and 9223372036854775808 is 2^63, one more than an int64 holds. Brackets inside a text
    // must not count as nesting.
    const Reply reply =
        replyOf(R"( {"n":-7.9,"wide":4294967296,"huge":9223372036854775808,"text":"12\"[[[[[[[[[[[[[[[[[["})"
                "\n");
    ASSERT_TRUE(reply.object());
    const Value& body = *reply.object();
    // Fractions are cut towards zero, so -7.9 gives -7 and not -8.
    EXPECT_EQ(intIn(body, "n"), -7);
    EXPECT_EQ(int64In(body, "wide"), 4294967296);
    EXPECT_THAT(textIn(body, "text"), testing::Optional(testing::StartsWith("12\"")));
    EXPECT_FALSE(intIn(body, "wide") || int64In(body, "huge") || intIn(body, "text") ||
                 intIn(body, "absent") || textIn(body, "n"));
}

using Requests = BlankScreenTest;

TEST_F(Requests, CarryTheCommonBodyAndAreAnsweredOnlyToLayersThatRemain) {
    httplib::Server echo;
    echo.Post("/orlena/php/getRankNumber.php",
              [](const httplib::Request& request, httplib::Response& response) {
                  response.set_content(request.body, "application/json");
              });
    const int port = echo.bind_to_any_port("127.0.0.1");
    // Declared after the server so that it is joined before the server is destroyed. The join
    // returns only because `echo.stop()` at the end makes the listening call return.
    const std::jthread serving([&] { echo.listen_after_bind(); });
    startBlank({.server = fmt::format("http://127.0.0.1:{}", port)});

    // The request is sent before the layer goes, so its answer arrives with nobody left to take
    // it.
    const auto left = blank().add(std::make_shared<Overlay>());
    left->post(endpoint::getRankNumber, {}, note("too late"));
    left->removeFromParent();
    Dictionary echoed;
    blank().post(endpoint::getRankNumber, {{"serial", "500"}, {"score", "1200"}}, [&](const Reply& reply) {
        echoed = reply.object() ? reply.object()->asDictionary() : Dictionary{};
    });
    // The server has no handler for this path and answers 404, which must reach the callback as a
    // failure.
    blank().post(endpoint::login, {},
                 [](const Reply& reply) { note(reply.succeeded() ? "found" : "failed")(); });
    wait(0.1);

    // The player's ID and code are added to whatever the caller sends.
    EXPECT_EQ(echoed, (Dictionary{{"playerID", "0"}, {"code", "0"}, {"serial", "500"}, {"score", "1200"}}));
    EXPECT_THAT(takeEvents(), ElementsAre("failed"));
    quit();
    echo.stop();
}

TEST_F(Requests, ASeedRepeatsTheDrawsButNeverTheCredentials) {
    const auto draw = [this] {
        startBlank({.seed = 5});
        return std::pair(Kavel::getRand(0, 1'000'000), Kavel::createRandomString(40));
    };
    const auto first = draw();
    const auto second = draw();
    EXPECT_EQ(first.first, second.first);
    // The random string must not follow the seed, or a known seed would reveal the credentials.
    EXPECT_NE(first.second, second.second);
    EXPECT_THAT(first.second, testing::MatchesRegex("[a-zA-Z0-9]{40}"));
}

}  // namespace
}  // namespace orlena
