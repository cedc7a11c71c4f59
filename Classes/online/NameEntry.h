#pragma once

#include "framework/XTLayer.h"

namespace orlena {

/// The invisible layer that registers the installation, if need be, and logs it in with the code in
/// `BridgeData`. When the server no longer knows the installation, it registers it again, once a run, and
/// when it holds the credential under another id, it takes that one. Until the outcome is known, the requests
/// that carry the identity wait. It holds back the touches of the screen below until it removes itself, which
/// it does silently whatever the outcome: without a server the game is played offline.
class NameEntry : public XTLayer {
public:
    static std::shared_ptr<NameEntry> create() { return make<NameEntry>(); }
    static ScenePtr scene() { return sceneOf(create()); }
    bool init();

private:
    void userData();
    void retryCreateSerial();
    void userEntry();
    void getUserEntryNo();
    void login();
    /// With the identity held, under which the server will give a new id.
    void registerAgain();
    void endData();

    /// Sends the credential and its stamp with `members` added. There is no login yet for `post` to go by,
    /// and these settle the identity that it waits for.
    void postCredential(const Endpoint& endpoint, RequestBody members, ReplyHandler onReply);

    std::string osName;
    int tryCount = 0;
    bool entryStarted = false;
    /// Registering again, under the credential that the server has forgotten.
    bool keepsCredential = false;
    Kavel::IdentityHold settling;
};

}  // namespace orlena
