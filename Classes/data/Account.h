#pragma once

#include <string>
#include <string_view>

#include "platform/storage/Secrets.h"
#include "platform/storage/Settings.h"

namespace orlena {

/// Who this installation is to the game server.
struct Identity {
    /// 0 until registered.
    int playerID = 0;
    std::string name;
    /// The credential.
    std::string pass;
    /// When it registered, as fourteen digits.
    std::string entry;

    bool operator==(const Identity&) const = default;
};

/// What is stored for the online services, with the passwords in protected storage. A password that an
/// earlier version left among the plain settings moves there when it is read. Every change is flushed at
/// once.
class Account {
public:
    Account(platform::Settings& settings, platform::Secrets& secrets)
        : settings_(&settings), secrets_(&secrets) {}

    Identity identity();
    /// Stores all of it, or nothing when the credential cannot be kept.
    void setIdentity(const Identity& identity);
    void setName(std::string_view name);

    /// The password of the alliance that the player founded; empty when there is none.
    std::string alliancePass();
    void setAlliancePass(std::string_view pass);

private:
    std::string secret(std::string_view key);
    bool setSecret(std::string_view key, std::string_view text);

    platform::Settings* settings_;
    platform::Secrets* secrets_;
};

}  // namespace orlena
