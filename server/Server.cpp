/*
 * Joins the listener, the endpoints and the database into one server. The listener's threads call
 * `answer`, which finds the endpoint, parses the body, and runs login check and endpoint inside
 * one transaction. Whatever is thrown on the way becomes a JSON reply with a fitting status. The
 * loss of the database file is reported once through `fileLost`, whether a request or the
 * destructor notices it.
 */
#include "server/Server.h"

#include <fmt/core.h>

#include <map>

#include "server/Endpoints.h"
#include "server/Listener.h"
#include "server/Utf8.h"

namespace orlena::server {
namespace {

struct Endpoint {
    Json (*answer)(Call&);
    // True by default, so a new entry in the table is closed to callers without a login unless it
    // says otherwise.
    bool needsLogin = true;
};

const Endpoint& endpointAt(const std::string& path) {
    // Built once, on the first call, and only read afterwards, so threads can share it and the
    // returned reference stays valid. The path must match a key exactly.
    static const std::map<std::string, Endpoint> endpoints{
        {"/orlena/php/setEntry.php", {.answer = setEntry, .needsLogin = false}},
        {"/orlena/php/getEntry.php", {.answer = getEntry, .needsLogin = false}},
        {"/orlena/php/login.php", {.answer = login, .needsLogin = false}},
        {"/orlena/php/nameChange.php", {nameChange}},
        {"/orlena/php/setRanking.php", {setRanking}},
        {"/orlena/php/getRanking.php", {getRanking}},
        {"/orlena/php/getRankNumber.php", {getRankNumber}},
        {"/orlena/php/getAllRankNumber.php", {getAllRankNumber}},
        {"/orlena/php/getAlliance.php", {getAlliance}},
        {"/orlena/php/getSearchAlliance.php", {getSearchAlliance}},
        {"/orlena/php/getPlayerAlliance.php", {getPlayerAlliance}},
        {"/orlena/php/setAlliance.php", {setAlliance}},
        {"/orlena/php/delAlliance.php", {delAlliance}},
        {"/orlena/php/withdrawalAlliance.php", {withdrawalAlliance}},
        {"/orlena/php/changeAlliance.php", {changeAlliance}},
        {"/orlena/php/information.php", {information}},
    };
    const auto found = endpoints.find(path);
    if (found == endpoints.end()) throw Refusal(Status::notFound, "no such endpoint");
    return found->second;
}

/// Every reply is made here. A text that an operator wrote into the file in another encoding then costs its
/// own row no more than the characters that are not UTF-8, and not the whole reply, which would be no JSON.
Reply reply(Status status, const Json& json) {
    return {status, validUtf8(json.serialize())};
}

Reply failure(Status status, const std::string& reason) {
    return reply(status, object({{"error", Json(reason)}}));
}

Reply answer(Database& database, const std::string& path, const std::string& body,
             const std::function<void(const std::string&)>& fileLost) {
    try {
        // An unknown path or a malformed body is refused here, before a transaction is opened.
        const Endpoint& endpoint = endpointAt(path);
        const Fields fields(body);
        Transaction transaction(database);
        Call call{fields, transaction};
        if (endpoint.needsLogin) call.player = authenticate(call);
        const Json answered = endpoint.answer(call);
        // Comes before the reply is made, so a client is told `ok` only for changes that are
        // committed. A throw from the login check or the endpoint skips it.
        transaction.commit();
        return reply(Status::ok, answered);
    } catch (const FileLost& lost) {
        fileLost(lost.what());
        return failure(Status::unavailable, "the server has lost its database");
    } catch (const Refusal& refusal) {
        // Must stand before the handler for `std::exception`, a base of `Refusal`, which would
        // turn every refusal into a 500.
        return failure(refusal.status(), refusal.what());
    } catch (const std::exception& error) {
        // The details go to the log alone; the client gets a general text.
        fmt::print(stderr, "[server] {}: {}\n", path, error.what());
        return failure(Status::internalError, "the server failed");
    }
}

}  // namespace

// The members are initialised in the order of their declaration, and the listener answers requests
// from its construction on, so `database_` has to be declared before `listener_`.
Server::Server(const std::filesystem::path& databaseFile, const std::string& host, int port, Lost lost)
    : lost_(std::move(lost)),
      database_(std::make_unique<Database>(databaseFile)),
      listener_(
          std::make_unique<Listener>(host, port, [this](const std::string& path, const std::string& body) {
              return answer(*database_, path, body, [this](const std::string& reason) { fileLost(reason); });
          })) {
    const bool isIpv6 = host.find(':') != std::string::npos;
    url_ = fmt::format("http://{}:{}/", isIpv6 ? "[" + host + "]" : host, listener_->port());
}

Server::~Server() {
    // Ends the requests first, so that none is using the database during the check below or when
    // it is destroyed.
    listener_.reset();
    // No request may come to see that the file has gone, and what was acknowledged is still to be written
    // into it then.
    try {
        database_->requireStillAtItsPath();
    } catch (const FileLost& lost) {
        fileLost(lost.what());
    }
}

void Server::fileLost(const std::string& reason) {
    // Several requests may notice the loss at once; one reports it while the others wait here. The
    // callback must not destroy the server itself, since the destructor waits for the thread it
    // runs on.
    std::call_once(lostOnce_, [&] {
        fmt::print(stderr, "[server] {}\n", reason);
        if (lost_) lost_();
    });
}

}  // namespace orlena::server
