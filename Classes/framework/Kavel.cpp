/*
 * Serves screens with random draws, dialog texts and server requests. Dialog lookups load the
 * table anew on each call. A request becomes JSON and goes to the shared HttpClient, and its reply
 * returns through onReply; one that carries the identity has its body written only when the client
 * asks for it.
 */
#include "framework/Kavel.h"

#include <picojson.h>

#include "data/ModalTexts.h"
#include "data/Rows.h"
#include "framework/BridgeData.h"
#include "framework/Engine.h"
#include "platform/app/System.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Crypto.h"

namespace orlena {
namespace {

std::mt19937& sharedEngine() {
    static std::mt19937 engine;
    return engine;
}

// The last matching row wins, so a later row overrides an earlier one. The result is a copy
// because the table is gone on return.
template <class Test>
ModalText lastModalText(int no, Test categoryMatches) {
    const auto texts = loadModalTexts(files());
    const ModalText* found = findLast(
        texts, [&](const ModalText& text) { return text.no == no && categoryMatches(text.category); });
    return found != nullptr ? *found : ModalText{};
}

}  // namespace

void Kavel::initRand() {
    sharedEngine().seed(service<System>().randomSeed());
}

// Needs lo to be no greater than hi, as the distribution is undefined otherwise.
int Kavel::getRand(int lo, int hi) {
    initRand();
    return std::uniform_int_distribution(lo, hi)(sharedEngine());
}

std::string Kavel::createRandomString(int length) {
    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string text;
    // Uses secureRandom because the shared engine's output follows from its seed. A length of 0 or
    // less gives an empty string.
    for (int count = 0; count < length; ++count) text += alphabet[secureRandom(alphabet.size())];
    return text;
}

std::pair<std::string, std::string> Kavel::createModalString(std::string_view category, int no) {
    const ModalText found =
        lastModalText(no, [category](const std::string& name) { return name == category; });
    return {found.title, found.text};
}

// With "ab", a later "abc" row of the same number wins over an exact "ab" row.
std::string Kavel::createModalTitle(std::string_view category, int no) {
    return lastModalText(no, [category](const std::string& name) { return name.starts_with(category); })
        .title;
}

RequestBody Kavel::getJsonData() {
    const BridgeData& shared = *BridgeData::sharedData();
    // Both members are text. The cast writes the id as unsigned, so -1 would become
    // 18446744073709551615.
    return {{"playerID", std::to_string(static_cast<std::uint64_t>(shared.playerID))}, {"code", shared.code}};
}

void Kavel::sendData(Request request) {
    const auto serialise = [](const RequestBody& body) {
        picojson::object json;
        for (const auto& [member, text] : body) json.emplace(member, text);
        return picojson::value(json).serialize();
    };
    HttpRequest sent{.url = BridgeData::sharedData()->phpBaseUrl + std::string(request.endpoint.file),
                     .tag = std::string(request.endpoint.tag)};
    HttpClient::Callback answer = [onReply = std::move(request.onReply)](const HttpResponse& response) {
        // A request without onReply is still sent, and its reply is dropped.
        if (onReply) onReply(Reply(response));
    };
    if (!request.carriesIdentity) {
        sent.body = serialise(request.body);
        return service<HttpClient>().post(std::move(sent), std::move(answer));
    }
    service<HttpClient>().post(
        std::move(sent),
        [members = std::move(request.body), serialise](HttpRequest& ready) mutable {
            // The identity is read here and not when the request is posted, so a player id or code
            // settled in between is the one sent.
            members.merge(getJsonData());
            ready.body = serialise(members);
        },
        std::move(answer));
}

Kavel::IdentityHold Kavel::holdIdentity() {
    return service<HttpClient>().hold();
}

}  // namespace orlena
