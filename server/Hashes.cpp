/*
 * Hashes secrets with libsodium in two ways: tokens to a fixed value that a query can compare,
 * passwords to a salted one that only `passwordMatches` can check. Each function starts the
 * library itself, so callers need no set-up.
 */
#include "server/Hashes.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace orlena::server {
namespace {

// Less memory than libsodium's presets take, since every thread may be hashing at once.
constexpr unsigned passwordPasses = 2;
constexpr std::size_t passwordMemory = std::size_t{19} << 20U;

void startSodium() {
    // Once started, `sodium_init` returns 1, so only a negative result is a failure and repeated
    // calls are harmless.
    if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
}

}  // namespace

std::string hashToken(const std::string& token) {
    startSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    // Two digits a byte and the closing null.
    std::array<char, 2 * crypto_generichash_BYTES + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

std::string hashPassword(const std::string& password) {
    startSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), passwordPasses, passwordMemory) !=
        0) {
        throw std::runtime_error("no memory to hash a password");
    }
    // The text carries its own salt and cost settings, so hashes already stored still verify after
    // the constants above change.
    return hash.data();
}

bool passwordMatches(const std::string& hash, const std::string& password) {
    startSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace orlena::server
