/*
 * Runs the client against a real server on a thread of its own, with handlers that echo, count,
 * set cookies, answer late or hang. Requests go out in the background, but callbacks run only
 * inside deliver, so a test posts, waits until the client is idle and then delivers. The handlers
 * run on server threads and share a counter, a log and two latches with the test.
 */
#include "platform/net/HttpClient.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <latch>

#include "tests/support/FaultyProxy.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;
using testing::UnorderedElementsAre;

const auto noReply = FieldsAre(false, 0, "", false);
// The last field tells a time-out from other failures, which look the same otherwise.
const auto timedOut = FieldsAre(false, 0, "", true);

HttpResponse ask(HttpClient& client, const std::string& url, const std::string& body = "") {
    // A status of -1 matches none of the expected outcomes, so a callback that is not called makes
    // the test fail.
    HttpResponse result{.status = -1};
    client.post({url, body}, [&](const HttpResponse& response) { result = response; });
    client.waitUntilIdle();
    client.deliver();
    return result;
}

/// A real server on loopback.
class Http : public testing::Test {
protected:
    Http() {
        server_.Post("/echo",
                     [](const Request& request, Response& response) { response.body = request.body; });
        server_.Post("/count", [this](const Request&, Response& response) {
            response.body = std::to_string(count_++);
        });
        // Replies with the cookies it received and sets the request's body, if there is one, as a
        // new cookie.
        server_.Post("/cookie", [](const Request& request, Response& response) {
            response.body = request.get_header_value("Cookie");
            if (!request.body.empty()) response.set_header("Set-Cookie", request.body);
        });
        server_.Post("/slow", [this](const Request& request, Response& response) {
            note(request.body + " in");
            std::this_thread::sleep_for(300ms);
            note(request.body + " out");
            response.body = request.body;
        });
        server_.Post("/never", [this](const Request&, Response&) {
            // Tells the test that the request has arrived, then blocks until the fixture is
            // destroyed.
            hanging.count_down();
            testEnded_.wait();
        });
        // With one request to a connection, idle connections do not keep the server's workers
        // occupied.
        server_.set_keep_alive_max_count(1);
        // The port is bound before the thread starts, so the address is known by the time anything
        // is posted.
        url = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~Http() override {
        // The hanging handler has to be let go first, since the server's thread ends only after
        // its workers do and join would block. Joining here also ends all handlers before the
        // members they use are destroyed.
        testEnded_.count_down();
        server_.stop();
        thread_.join();
    }

    /// What the server heard, in turn.
    std::vector<std::string> heard() {
        const std::scoped_lock lock(mutex_);
        return heard_;
    }

    TempFolder folder;
    const std::filesystem::path cookieFile = folder / "cookies.txt";
    std::string url;
    // A latch must not be counted below zero, so a test may post to /never only once.
    std::latch hanging{1};

private:
    void note(const std::string& event) {
        const std::scoped_lock lock(mutex_);
        heard_.push_back(event);
    }

    std::mutex mutex_;
    std::vector<std::string> heard_;
    httplib::Server server_;
    std::thread thread_;
    std::atomic<int> count_ = 0;
    std::latch testEnded_{1};
};

TEST_F(Http, ReportsEveryKindOfOutcome) {
    // Nothing answers at this proxy, so the echo below succeeds only if the client ignores the
    // variable. The exemptions are cleared because they could hide a proxy in use.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    HttpClient client(cookieFile, {.maxReplyBytes = 100});
    // Three bytes of UTF-8, a zero byte and five letters make 9. The explicit length keeps the
    // text from ending at the zero.
    const std::string bytes("森\0after", 9);
    EXPECT_THAT(ask(client, "http://127.0.0.1:1/refused"), noReply);
    EXPECT_THAT(ask(client, "file:///etc/passwd"), noReply);
    // The reply is one byte over the limit, so it counts as no reply at all, without the server's
    // status.
    EXPECT_THAT(ask(client, url + "/echo", std::string(101, 'x')), noReply);
    EXPECT_THAT(ask(client, url + "/missing"), FieldsAre(false, 404, "", false));
    EXPECT_THAT(ask(client, url + "/echo", bytes), FieldsAre(true, 200, bytes, false));
}

TEST_F(Http, AnswersEachOnceInDeliver) {
    HttpClient client(cookieFile);
    std::vector<std::string> heard;
    const HttpClient::Callback listen = [&](const HttpResponse& response) { heard.push_back(response.body); };
    client.post({url + "/echo", "first"}, [&](const HttpResponse&) {
        client.post({url + "/echo", "late"}, listen);
        // The late reply is already in when this returns, yet it has to wait for the next deliver,
        // even though one is still running.
        client.waitUntilIdle();
    });
    client.post({url + "/echo"}, nullptr);
    for (const char* body : {"a", "b", "c", "d", "e", "f"}) client.post({url + "/echo", body}, listen);
    client.waitUntilIdle();
    EXPECT_THAT(heard, IsEmpty());

    client.deliver();
    EXPECT_THAT(heard, ElementsAre("a", "b", "c", "d", "e", "f"));
    EXPECT_TRUE(client.busy());
    // The first call hands over the late reply, and the second shows that it does not come twice.
    for (int frame = 0; frame < 2; ++frame) client.deliver();
    EXPECT_THAT(heard, SizeIs(7));
    EXPECT_EQ(heard.back(), "late");
    EXPECT_FALSE(client.busy());

    // Replies that are all in by the same frame go in the order sent, whichever came first.
    heard.clear();
    client.post({url + "/slow", "slow"}, listen);
    client.post({url + "/echo", "quick"}, listen);
    client.waitUntilIdle();
    client.deliver();
    EXPECT_THAT(heard, ElementsAre("slow", "quick"));
}

TEST_F(Http, KeepsCookiesBetweenRequestsAndRuns) {
    HttpClient first(cookieFile);
    // Without an expiry this is a session cookie, yet it is kept for later runs.
    ask(first, url + "/cookie", "visit=1; HttpOnly");
    EXPECT_EQ(ask(first, url + "/cookie").body, "visit=1");
    // The first client still exists, so the cookie has to be in the file before that client is
    // destroyed.
    HttpClient second(cookieFile);
    EXPECT_EQ(ask(second, url + "/cookie").body, "visit=1");
}

TEST_F(Http, ATimeOutFailsThatRequestAlone) {
    HttpClient client(cookieFile, {.timeout = 500ms});
    std::vector<HttpResponse> replies;
    for (const char* path : {"/never", "/count", "/count"})
        client.post({url + path}, [&](const HttpResponse& response) { replies.push_back(response); });
    client.waitUntilIdle();
    client.deliver();
    // The two counts travel at the same time and may reach the server in either order.
    EXPECT_THAT(replies, UnorderedElementsAre(timedOut, FieldsAre(true, 200, "0", false),
                                              FieldsAre(true, 200, "1", false)));
    EXPECT_THAT(ask(client, url + "/count"), FieldsAre(true, 200, "2", false));
}

TEST_F(Http, HoldsBackWhatWaitsForAHoldAndCompletesItAsItGoes) {
    HttpClient client(cookieFile);
    std::vector<std::string> replies;
    const HttpClient::Callback listen = [&](const HttpResponse& response) {
        replies.push_back(response.body);
    };
    std::string identity = "old";
    HttpClient::Hold hold = client.hold();
    HttpClient::Hold copy = hold;
    client.post(
        {url + "/echo"}, [&](HttpRequest& request) { request.body = identity; }, listen);
    client.post({url + "/echo", "plain"}, listen);
    // Returns although a request is held back: held requests do not count as work to wait for.
    client.waitUntilIdle();
    client.deliver();
    EXPECT_THAT(replies, ElementsAre("plain"));

    identity = "new";
    hold.reset();
    client.waitUntilIdle();
    client.deliver();
    EXPECT_THAT(replies, ElementsAre("plain")) << "while a copy lives";
    // Copies share one hold, and only the end of the last one lets the request go.
    copy.reset();
    client.waitUntilIdle();
    client.deliver();
    EXPECT_THAT(replies, ElementsAre("plain", "new"));
}

TEST_F(Http, CountsATimeOutFromPostingWithTheWaitForAHold) {
    HttpClient client(cookieFile, {.timeout = 400ms});
    std::vector<HttpResponse> replies;
    const HttpClient::Callback listen = [&](const HttpResponse& response) { replies.push_back(response); };
    const HttpClient::Completion fill = [](HttpRequest& request) { request.body = "held"; };
    HttpClient::Hold hold = client.hold();
    client.post({url + "/slow"}, fill, listen);
    std::this_thread::sleep_for(200ms);
    hold.reset();
    client.waitUntilIdle();
    client.deliver();
    // The 300 ms of the handler alone would fit into the 400 ms, but 200 + 300 does not.
    EXPECT_THAT(replies, ElementsAre(timedOut)) << "held for 200 ms, and answered in 300";

    hold = client.hold();
    client.post({url + "/slow"}, fill, listen);
    std::this_thread::sleep_for(450ms);
    // No waiting is needed here: deliver itself fails a held request whose time is up, and the
    // client is then idle although the hold lives on.
    client.deliver();
    EXPECT_THAT(replies, ElementsAre(timedOut, timedOut)) << "while still held";
    EXPECT_FALSE(client.busy());
    hold.reset();
    client.waitUntilIdle();
    // The single pair comes from the first request, which was sent and answered too late.
    EXPECT_THAT(heard(), ElementsAre("held in", "held out")) << "and never sent";
}

TEST_F(Http, SendsARequestOnceThoughItsConnectionDiesBeforeTheReply) {
    FaultyProxy proxy(url);
    // The faults are used up one per request: the first passes, the second loses its connection,
    // and later ones pass again.
    proxy.fault("count", {FaultyProxy::Fault::none, FaultyProxy::Fault::reset});
    HttpClient client(cookieFile);
    EXPECT_THAT(ask(client, proxy.url() + "count"), FieldsAre(true, 200, "0", false));
    EXPECT_THAT(ask(client, proxy.url() + "count"), noReply);
    // The lost request took number 1, so a 2 here means it reached the server once. A silent
    // second attempt would have made this a 3.
    EXPECT_THAT(ask(client, proxy.url() + "count"), FieldsAre(true, 200, "2", false))
        << "the server took the second once";
}

TEST_F(Http, AnswersOthersWhileOneHangsAndCanBeDestroyedThen) {
    // With a day to wait, the hanging request cannot end by a time-out during the test.
    HttpClient client(cookieFile, {.timeout = 24h});
    client.post({url + "/never"}, [](const HttpResponse&) { FAIL(); });
    // Makes sure that the request is inside its handler before the next one is posted.
    hanging.wait();
    std::optional<HttpResponse> echoed;
    client.post({url + "/echo", "later"}, [&](const HttpResponse& response) { echoed = response; });
    // waitUntilIdle would not return while a request hangs, so the test polls for up to about 10
    // s. Afterwards the client is destroyed before the fixture releases the handler, so its
    // destructor must neither wait for the reply nor run the callback.
    for (int frame = 0; frame < 1000 && !echoed; ++frame) {
        std::this_thread::sleep_for(10ms);
        client.deliver();
    }
    EXPECT_THAT(echoed, Optional(FieldsAre(true, 200, "later", false)));
}

}  // namespace
}  // namespace platform
