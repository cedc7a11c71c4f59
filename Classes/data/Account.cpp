/*
 * Splits the player's data over two stores, plain values in the settings and passwords in the
 * secrets. All access to passwords goes through secret and setSecret, so a read can also write: it
 * moves over a copy that it finds among the settings.
 */
#include "data/Account.h"

namespace orlena {
namespace key {
namespace {

constexpr std::string_view playerID = "playerID";
constexpr std::string_view name = "name";
constexpr std::string_view pass = "pass";
constexpr std::string_view entry = "entry";
constexpr std::string_view alliancePass = "alliancePass";

}  // namespace
}  // namespace key

Identity Account::identity() {
    return {.playerID = settings_->getInt(key::playerID),
            .name = settings_->getString(key::name),
            .pass = secret(key::pass),
            .entry = settings_->getString(key::entry)};
}

void Account::setIdentity(const Identity& identity) {
    // An id without its credential could neither log in nor ever register again.
    if (!setSecret(key::pass, identity.pass)) return;
    settings_->set(key::playerID, identity.playerID);
    settings_->set(key::entry, identity.entry);
    // Its flush also covers the two values set just above.
    setName(identity.name);
}

void Account::setName(std::string_view name) {
    settings_->set(key::name, name);
    settings_->flush();
}

std::string Account::alliancePass() {
    return secret(key::alliancePass);
}

void Account::setAlliancePass(std::string_view pass) {
    setSecret(key::alliancePass, pass);
}

std::string Account::secret(std::string_view key) {
    std::string text = secrets_->get(key);
    if (text.empty() && settings_->has(key)) {
        text = settings_->getString(key);
        // The result may be ignored: if the move fails, the plain copy stays and the next read
        // tries again, and the caller gets the text either way.
        setSecret(key, text);
    }
    return text;
}

bool Account::setSecret(std::string_view key, std::string_view text) {
    // Empty text removes the entry instead of storing an empty one. On failure the settings are
    // left as they were.
    if (!(text.empty() ? secrets_->erase(key) : secrets_->set(key, text))) return false;
    // A plain copy left behind would come back once the secret is emptied.
    settings_->erase(key);
    settings_->flush();
    return true;
}

}  // namespace orlena
