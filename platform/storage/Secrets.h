#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/Value.h"

namespace platform {

class Files;

/// Where the key that seals new secrets is kept.
enum class KeyStore {
    desktop,  ///< The desktop's Secret Service, or the file when that cannot be used.
    file,     ///< A file in the data folder that only the user can read.
};

/// Protected storage: texts by name, encrypted in `secrets.plist`. Every change is written at once.
///
/// Each secret is sealed on its own. One whose key is in a keyring that is locked or absent today reads as
/// missing but stays in the file, whatever else is written meanwhile, and is back when the keyring is.
class Secrets {
public:
    Secrets(Files& files, KeyStore keyStore);

    /// Empty when there is no such secret.
    std::string get(std::string_view name);
    /// False when the change could not be stored; nothing has changed then.
    bool set(std::string_view name, std::string_view secret);
    bool erase(std::string_view name);

private:
    // Each key is empty when it cannot be had.
    std::string fileKey() const;
    std::string desktopKey();
    std::string keyForSealing();
    bool save(Dictionary sealed);

    Files& files_;
    KeyStore keyStore_;
    Dictionary sealed_;
    /// Names this installation's key in the keyring; empty until one has been stored there.
    std::string desktopKeyId_;
    /// Set once the keyring has been asked, so that a stuck one delays a run only once.
    std::optional<std::string> desktopKey_;
};

}  // namespace platform
