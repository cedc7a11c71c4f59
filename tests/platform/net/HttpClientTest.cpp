#include "platform/net/HttpClient.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <latch>

#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::FieldsAre;

const auto noReply = FieldsAre(false, 0, "");

HttpResponse ask(HttpClient& client, const std::string& url, const std::string& body = "") {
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
        server_.Post("/cookie", [](const Request& request, Response& response) {
            response.body = request.get_header_value("Cookie");
            if (!request.body.empty()) response.set_header("Set-Cookie", request.body);
        });
        server_.Post("/never", [this](const Request&, Response&) {
            hanging.count_down();
            testEnded_.wait();
        });
        server_.set_keep_alive_max_count(1);
        url = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~Http() override {
        testEnded_.count_down();
        server_.stop();
        thread_.join();
    }

    TempFolder folder;
    const std::filesystem::path cookieFile = folder / "cookies.txt";
    std::string url;
    std::latch hanging{1};

private:
    httplib::Server server_;
    std::thread thread_;
    std::atomic<int> count_ = 0;
    std::latch testEnded_{1};
};

TEST_F(Http, ReportsEveryKindOfOutcome) {
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    HttpClient client(cookieFile, {.maxReplyBytes = 100});
    const std::string bytes("森\0after", 9);
    EXPECT_THAT(ask(client, "http://127.0.0.1:1/refused"), noReply);
    EXPECT_THAT(ask(client, "file:///etc/passwd"), noReply);
    EXPECT_THAT(ask(client, url + "/echo", std::string(101, 'x')), noReply);
    EXPECT_THAT(ask(client, url + "/missing"), FieldsAre(false, 404, ""));
    EXPECT_THAT(ask(client, url + "/echo", bytes), FieldsAre(true, 200, bytes));
}

TEST_F(Http, SendsInOrderAndAnswersOnceInDeliver) {
    HttpClient client(cookieFile);
    std::string heard;
    const HttpClient::Callback listen = [&](const HttpResponse& response) { heard += response.body; };
    client.post({url + "/count"}, [&](const HttpResponse&) {
        client.post({url + "/count"}, listen);
        client.waitUntilIdle();
    });
    client.post({url + "/count"}, nullptr);
    for (int request = 0; request < 6; ++request) client.post({url + "/count"}, listen);
    client.waitUntilIdle();
    EXPECT_EQ(heard, "");

    client.deliver();
    EXPECT_EQ(heard, "234567");
    EXPECT_TRUE(client.busy());
    for (int frame = 0; frame < 2; ++frame) client.deliver();
    EXPECT_EQ(heard, "2345678");
    EXPECT_FALSE(client.busy());
}

TEST_F(Http, KeepsCookiesBetweenRequestsAndRuns) {
    HttpClient first(cookieFile);
    ask(first, url + "/cookie", "visit=1; HttpOnly");
    EXPECT_EQ(ask(first, url + "/cookie").body, "visit=1");
    HttpClient second(cookieFile);
    EXPECT_EQ(ask(second, url + "/cookie").body, "visit=1");
}

TEST_F(Http, FailsAtOnceForAWhileAfterATimeOut) {
    HttpClient client(cookieFile, {.timeout = 500ms, .restAfterTimeout = 1500ms});
    EXPECT_THAT(ask(client, url + "/never"), noReply);
    EXPECT_THAT(ask(client, url + "/count"), noReply);
    std::this_thread::sleep_for(1500ms);
    EXPECT_THAT(ask(client, url + "/count"), FieldsAre(true, 200, "0"));
}

TEST_F(Http, CanBeDestroyedWhileTheServerHangs) {
    HttpClient client(cookieFile, {.timeout = 24h});
    for (const char* path : {"/never", "/echo"})
        client.post({url + path}, [](const HttpResponse&) { FAIL(); });
    hanging.wait();
}

}  // namespace
}  // namespace platform
