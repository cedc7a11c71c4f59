/*
 * Sends requests that break one rule at a time and checks that they are refused with the right
 * status. The fixture wraps each test: it notes the database's version at the start, and compares
 * it at the end, so a refusal that still wrote something fails too.
 */
#include "tests/server/ServerFixture.h"

namespace {

using namespace std::string_literals;

/// Checks after each test that nothing was written and that the server still answers.
class BadRequests : public ServerFixture {
protected:
    void TearDown() override {
        EXPECT_EQ(dataVersion(), versionAtStart_);
        EXPECT_EQ(ann.finishRun(1).status, 200);
        EXPECT_NE(dataVersion(), versionAtStart_);
    }

private:
    int dataVersion() { return watcher_.execAndGet("PRAGMA data_version").getInt(); }

    SQLite::Database watcher_ = openDatabase();
    int versionAtStart_ = dataVersion();
};

TEST_F(BadRequests, BodiesMustBeOneObjectOfTexts) {
    const std::string start = fmt::format(R"({{"playerID":"1","code":"{}","cName":"eve")", ann.code);
    // Lacks its closing brace, so it is itself a broken body, and each variant below adds one
    // fault to it.
    for (const std::string& body :
         {""s, "null"s, "1e999"s, "[]"s, "{}"s, std::string(4000, '['), start, start + "}x", start + "}\0"s,
          start + R"(,"x":1})", start + R"(,"x":1e999})", start + R"(,"x":{}})",
          start + R"(,"cName":"two"})"}) {
        EXPECT_EQ(ann.postBytes("nameChange", body).status, 400) << body;
    }
}

TEST_F(BadRequests, MembersMustBeInRange) {
    struct Case {
        std::string endpoint;
        std::string member;
        std::vector<std::string> values;
    };
    const std::vector<Case> cases{
        {"setEntry", "pass", {"", "short", std::string(40, '-')}},
        {"setEntry", "entry", {"2026"}},
        {"login", "code", {"", "short"}},
        {"nameChange", "playerID", {"", "1 OR 1", "-1", "99999999999999999999"}},
        {"nameChange",
         "cName",
         {"", "thirteenchars", "a\nb", "a\0b"s, "\xFF", "\xE3\x81", "\xC0\xAF", "\xED\xA0\x80"}},
        {"setRanking", "serial", {"", "200", "502", "5000"}},
        {"setRanking", "score", {"-1", "1.5", "1e3", "1000000000"}},
        {"setRanking", "waves", {"x", "1000000"}},
        {"getAllRankNumber", "711", {""}},
        {"setAlliance", "comment", {"", std::string(25, 'c')}},
        {"setAlliance", "pass", {"12345"}},
        {"getSearchAlliance", "id", {"%"}},
    };
    for (const auto& [endpoint, member, values] : cases) {
        Members members = scoreOnEveryBoard("0");
        members.insert({{"name", "eve"},
                        {"comment", "hi"},
                        {"serial", "500"},
                        {"score", "9"},
                        {"waves", "1"},
                        {"entry", ann.entry},
                        {"pass", ann.pass}});
        for (const std::string& value : values) {
            // The other members stay valid and ask does not overwrite what is given, so the one
            // bad value is the reason for the 400, as the error's first word confirms.
            members[member] = value;
            const Answer answer = ann.ask(endpoint, members);
            EXPECT_EQ(answer.status, 400) << member << " = " << value;
            EXPECT_THAT(answer.member("error"), testing::StartsWith(member));
        }
    }
}

TEST_F(BadRequests, SizeAndAddressAreChecked) {
    for (const std::size_t size : {5000, 5'000'000}) {
        EXPECT_EQ(ann.ask("nameChange", {{"cName", "eve"}, {"x", std::string(size, 'x')}}).status, 413);
    }
    const auto inChunks = [](std::size_t /*offset*/, httplib::DataSink& sink) {
        // A chunked body announces no length, so the server has to count the bytes as they arrive.
        sink.os << std::string(5000, ' ');
        sink.done();
        return true;
    };
    EXPECT_EQ(ann.connect().Post("/orlena/php/login.php", inChunks, "text/plain")->status, 413);

    httplib::Headers endless;
    for (int line = 0; line < 100; ++line) endless.emplace("X-Padding", std::string(1000, 'x'));
    // About 100 KB of headers are refused before the address matters.
    EXPECT_EQ(ann.connect().Get("/", endless)->status, 400);

    EXPECT_EQ(ann.ask("unknown").status, 404);
    EXPECT_EQ(ann.connect().Get("/orlena/php/login.php")->status, 404);
}

}  // namespace
