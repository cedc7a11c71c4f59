#include "server/Server.h"

#include <fmt/core.h>

#include <map>

#include "server/Endpoints.h"
#include "server/Listener.h"

namespace orlena::server {
namespace {

struct Endpoint {
    Json (*answer)(Call&);
    bool needsLogin = true;
};

const Endpoint& endpointAt(const std::string& path) {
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

Reply failure(Status status, const std::string& reason) {
    return {status, object({{"error", Json(reason)}}).serialize()};
}

Reply answer(Database& database, const std::string& path, const std::string& body) {
    try {
        const Endpoint& endpoint = endpointAt(path);
        const Fields fields(body);
        Transaction transaction(database);
        Call call{fields, transaction};
        if (endpoint.needsLogin) call.player = authenticate(call);
        const Json reply = endpoint.answer(call);
        transaction.commit();
        return {Status::ok, reply.serialize()};
    } catch (const Refusal& refusal) {
        return failure(refusal.status(), refusal.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "[server] {}: {}\n", path, error.what());
        return failure(Status::internalError, "the server failed");
    }
}

}  // namespace

Server::Server(const std::filesystem::path& databaseFile, const std::string& host, int port)
    : database_(std::make_unique<Database>(databaseFile)),
      listener_(
          std::make_unique<Listener>(host, port, [this](const std::string& path, const std::string& body) {
              return answer(*database_, path, body);
          })) {
    const bool isIpv6 = host.find(':') != std::string::npos;
    url_ = fmt::format("http://{}:{}/", isIpv6 ? "[" + host + "]" : host, listener_->port());
}

Server::~Server() = default;

}  // namespace orlena::server
