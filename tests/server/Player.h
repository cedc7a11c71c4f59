#pragma once

#include <fmt/core.h>
#include <httplib.h>
#include <picojson.h>

#include <map>
#include <string>
#include <utility>

using Members = std::map<std::string, std::string>;

struct Answer {
    /// 0 when the server could not be reached.
    int status = 0;
    /// Compact JSON with its members in alphabetical order, which is how the server writes it.
    std::string body;

    picojson::value json() const {
        picojson::value value;
        picojson::parse(value, body);
        return value;
    }
    std::string member(const std::string& name) const { return json().get(name).to_str(); }
};

/// One installation of the game as the server sees it, speaking real HTTP. It registers and logs in when
/// made.
struct Player {
    Player(std::string serverUrl, const std::string& name)
        : url(std::move(serverUrl)), pass(fmt::format("{:P<40}", name)), code(fmt::format("{:C<16}", name)) {
        post("setEntry", {{"name", name},
                          {"pass", pass},
                          {"entry", entry},
                          {"os", "other"},
                          {"lang", "9"},
                          {"lcode", "ja"}});
        id = post("getEntry", {{"pass", pass}, {"entry", entry}}).member("id");
        logIn();
    }

    Answer logIn() const {
        return post("login", {{"pass", pass}, {"entry", entry}, {"code", code}, {"version", "1.0.0"}});
    }

    /// Sends the members with the player's id and code, unless they name others.
    Answer ask(const std::string& endpoint, Members members = {}) const {
        members.insert({{"playerID", id}, {"code", code}});
        return post(endpoint, members);
    }

    Answer finishRun(int score, int waves = 1, const std::string& serial = "500") const {
        return ask("setRanking", {{"serial", serial},
                                  {"score", std::to_string(score)},
                                  {"waves", std::to_string(waves)},
                                  {"rank", "0"}});
    }

    Answer post(const std::string& endpoint, const Members& members) const {
        picojson::object body;
        for (const auto& [name, text] : members) body[name] = picojson::value(text);
        return postBytes(endpoint, picojson::value(body).serialize());
    }

    Answer postBytes(const std::string& endpoint, const std::string& body) const {
        const auto reply =
            connect().Post("/orlena/php/" + endpoint + ".php", body, "application/x-www-form-urlencoded");
        return reply ? Answer{reply->status, reply->body} : Answer{};
    }

    httplib::Client connect() const {
        httplib::Client client(url.substr(0, url.size() - 1));
        client.set_read_timeout(60);
        return client;
    }

    std::string url;
    std::string pass;
    std::string code;
    std::string entry = "20260131120000";
    std::string id;
};

/// The members that ask for the rank of one score on all twenty boards.
inline Members scoreOnEveryBoard(const std::string& score) {
    Members members;
    for (int size = 3; size <= 7; ++size) {
        for (const char* options : {"00", "01", "10", "11"}) members[std::to_string(size) + options] = score;
    }
    return members;
}
