#pragma once

#include <fmt/core.h>
#include <httplib.h>
#include <picojson.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace orlena {

/// A game server that says what a test tells it to, and remembers what it was asked. Endpoints are named
/// without ".php"; one that has been given no answer refuses. Link `PkgConfig::httplib`.
class FakeServer {
public:
    using Body = std::map<std::string, std::string>;

    /// Answers that stand for an error status, and for none at all. Silence lasts until the server goes.
    static constexpr const char* refusal = "(refusal)";
    static constexpr const char* silence = "(silence)";
    /// The real server's answers to a wrong login code, and to a login that it does not know.
    static constexpr const char* forbidden = "(403)";
    static constexpr const char* gone = "(410)";

    FakeServer() {
        http_.set_keep_alive_max_count(1);  // so that stopping waits for no idle connection
        http_.Post(R"(/orlena/php/(\w+)\.php)",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       const std::string answer = hear(request.matches[1], request.body);
                       if (answer == refusal) response.status = 500;
                       if (answer == forbidden || answer == gone)
                           response.status = std::stoi(answer.substr(1));
                       response.set_content(answer, "application/json");
                   });
        url_ = fmt::format("http://127.0.0.1:{}/", http_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::yield();
    }

    ~FakeServer() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        stopped_.notify_all();
        http_.stop();
    }

    const std::string& url() const { return url_; }

    /// The answers are given in turn, and the last one from then on.
    template <class... Answers>
    void answer(const std::string& endpoint, Answers... answers) {
        const std::lock_guard lock(mutex_);
        answers_[endpoint] = {std::string(answers)...};
    }

    /// The bodies that came for an endpoint since it was last asked.
    std::vector<Body> take(const std::string& endpoint) {
        const std::lock_guard lock(mutex_);
        return std::exchange(requests_[endpoint], {});
    }

private:
    std::string hear(const std::string& endpoint, const std::string& json) {
        picojson::value members;
        picojson::parse(members, json);
        std::unique_lock lock(mutex_);
        Body& body = requests_[endpoint].emplace_back();
        for (const auto& [name, value] : members.get<picojson::object>())
            body[name] = value.get<std::string>();

        auto& waiting = answers_[endpoint];
        std::string answer = waiting.empty() ? refusal : waiting.front();
        if (waiting.size() > 1) waiting.pop_front();
        if (answer == silence) stopped_.wait(lock, [this] { return stopping_; });
        return answer;
    }

    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, std::deque<std::string>> answers_;
    std::map<std::string, std::vector<Body>> requests_;
    httplib::Server http_;
    std::string url_;
    std::jthread thread_;
};

}  // namespace orlena
