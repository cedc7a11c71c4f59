#include "online/NameEntry.h"

#include "data/LocalDate.h"
#include "framework/BuildSettings.h"
#include "platform/app/System.h"

namespace orlena {
namespace {

constexpr int mostAttempts = 5;
constexpr int credentialLength = 40;
/// What the server answers to a login with a credential that it does not know, say after losing its
/// database. No other refusal uses it.
constexpr int unknownCredential = 410;

const char* platformName(int code) {
    switch (code) {
        case 0: return "win";
        case 3: return "android";
        case 4: return "ios";
        case 5: return "ipad";
        default: return "other";
    }
}

}  // namespace

bool NameEntry::init() {
    xtTouchMode(TouchMode::swallowing);
    xtTouchEnabled(true);
    settling = Kavel::holdIdentity();
    if (bridgeData->playerID != 0) {
        login();
    } else {
        userData();
    }
    return true;
}

void NameEntry::userData() {
    if (std::exchange(entryStarted, true)) return;
    osName = platformName(bridgeData->platform);
    bridgeData->name = "USER";
    retryCreateSerial();
    userEntry();
}

void NameEntry::retryCreateSerial() {
    bridgeData->entry = localStamp(currentTime());
    bridgeData->pass = Kavel::createRandomString(credentialLength);
}

void NameEntry::userEntry() {
    ++tryCount;
    RequestBody newcomer{{"name", bridgeData->name},
                         {"os", osName},
                         {"lang", std::to_string(System::languageNumber())},
                         {"lcode", System::languageCode()}};
    postCredential(endpoint::setEntry, std::move(newcomer), [this](const Reply& reply) {
        if (reply.succeeded()) return getUserEntryNo();
        // Each of the others would wait as long again for a server that does not answer, and the hub with
        // them. Its next build tries again.
        if (reply.timedOut() || tryCount >= mostAttempts) return endData();
        // The server may have taken the one that failed, and another credential would then become a second
        // player, apart from the records and the alliance of the one that it has forgotten.
        if (!keepsCredential) retryCreateSerial();
        userEntry();
    });
}

void NameEntry::getUserEntryNo() {
    postCredential(endpoint::getEntry, {}, [this](const Reply& reply) {
        const auto id = reply.number("id");
        if (!id) return endData();
        account().setIdentity({*id, bridgeData->name, bridgeData->pass, bridgeData->entry});
        bridgeData->playerID = *id;
        login();
    });
}

void NameEntry::login() {
    postCredential(
        endpoint::login, {{"code", bridgeData->code}, {"version", std::string(build::version)}},
        [this](const Reply& reply) {
            if (reply.status() == unknownCredential) return registerAgain();
            // The server's word on who holds the credential. A registration cut off before its id
            // was stored, or after it had been lost, leaves another.
            if (const auto id = reply.number("id"); id && *id > 0 && *id != bridgeData->playerID) {
                account().setIdentity({*id, bridgeData->name, bridgeData->pass, bridgeData->entry});
                bridgeData->playerID = *id;
            }
            endData();
        });
}

void NameEntry::registerAgain() {
    // Once a run, so that a server which forgets at every login cannot keep the hub waiting for good.
    if (std::exchange(bridgeData->registeredAgain, true)) return endData();
    entryStarted = true;
    keepsCredential = true;
    osName = platformName(bridgeData->platform);
    userEntry();
}

void NameEntry::endData() {
    settling.reset();
    run(act::sequence(act::delay(0.05), act::removeSelf()));
}

void NameEntry::postCredential(const Endpoint& endpoint, RequestBody members, ReplyHandler onReply) {
    members.insert({{"pass", bridgeData->pass}, {"entry", bridgeData->entry}});
    // The identity is settled only once this has been answered, even if the hub has gone by then.
    Kavel::sendData({endpoint, std::move(members),
                     [settled = settling, onReply = guarded(std::move(onReply))](const Reply& reply) mutable {
                         onReply(reply);
                     }});
}

}  // namespace orlena
