/*
 * Keeps a map of sealed texts in memory and mirrors it to one file, together with the id of the
 * keyring key. Secrets are opened only on request, with whichever of two keys fits. A change is
 * made on a copy of the map, which `save` writes out before it replaces the one in memory, so a
 * failed write alters neither.
 */
#include "platform/storage/Secrets.h"

#include "platform/base/Log.h"
#include "platform/storage/Crypto.h"
#include "platform/storage/Files.h"
#include "platform/storage/Keyring.h"

namespace platform {
namespace {

constexpr const char* secretsFile = "secrets.plist";
constexpr const char* keyFile = "secrets.key";

}  // namespace

Secrets::Secrets(Files& files, KeyStore keyStore) : files_(files), keyStore_(keyStore) {
    const Value stored = files_.readDictionary(secretsFile);
    sealed_ = stored["sealed"].asDictionary();
    desktopKeyId_ = stored["keyring"].asString();
}

std::string Secrets::get(std::string_view name) {
    const auto found = sealed_.find(name);
    if (found == sealed_.end()) return {};
    const std::string sealed = found->second.asString();
    // The file key is tried first, since asking the keyring may mean a wait.
    auto secret = unseal(sealed, fileKey());
    if (!secret) secret = unseal(sealed, desktopKey());
    if (!secret) log("storage", "the secret \"{}\" cannot be opened; is the desktop's keyring locked?", name);
    return secret.value_or("");
}

bool Secrets::set(std::string_view name, std::string_view secret) {
    const std::string key = keyForSealing();
    if (key.empty()) return false;
    Dictionary sealed = sealed_;
    sealed[std::string(name)] = seal(secret, key);
    return save(std::move(sealed));
}

bool Secrets::erase(std::string_view name) {
    Dictionary sealed = sealed_;
    // Erasing an unknown name succeeds without a write.
    return sealed.erase(std::string(name)) == 0 || save(std::move(sealed));
}

std::string Secrets::fileKey() const {
    const std::string key = readFile(files_.writablePath() + keyFile).value_or("");
    return isKey(key) ? key : "";
}

std::string Secrets::desktopKey() {
    if (keyStore_ != KeyStore::desktop || desktopKeyId_.empty()) return {};
    if (!desktopKey_) desktopKey_ = keyring::lookUp(desktopKeyId_);
    return isKey(*desktopKey_) ? *desktopKey_ : "";
}

std::string Secrets::keyForSealing() {
    // The keyring gets one key only. Were a second made while the first is out of reach, the first would be
    // lost.
    if (keyStore_ == KeyStore::desktop && desktopKeyId_.empty() && !desktopKey_) {
        const std::string id = randomKey();
        // Set even if `store` fails: the id then stays empty, `desktopKey` gives nothing, the file
        // key takes over, and this object makes no second attempt.
        desktopKey_ = randomKey();
        if (keyring::store(id, *desktopKey_)) desktopKeyId_ = id;
    }
    if (std::string key = desktopKey(); !key.empty()) return key;
    if (fileKey().empty()) writeAtomically(files_.writablePath() + keyFile, randomKey());
    // Read back rather than remembered, so a key that never reached the disk seals nothing.
    return fileKey();
}

bool Secrets::save(Dictionary sealed) {
    if (!files_.writeDictionary(secretsFile, {{"keyring", desktopKeyId_}, {"sealed", sealed}})) return false;
    sealed_ = std::move(sealed);
    return true;
}

}  // namespace platform
