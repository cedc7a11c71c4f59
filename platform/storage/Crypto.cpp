#include "platform/storage/Crypto.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace platform {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t nonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t overhead = nonceSize + crypto_secretbox_MACBYTES;

void startSodium() {
    if (sodium_init() < 0) throw std::runtime_error("the system has no source of random numbers");
}

Bytes randomBytes(std::size_t count) {
    startSodium();
    Bytes bytes(count);
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string toHex(const Bytes& bytes) {
    std::string hex(bytes.size() * 2, '0');
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

/// Empty when the text is not hexadecimal.
Bytes fromHex(std::string_view hex) {
    Bytes bytes(hex.size() / 2);
    const bool valid = !bytes.empty() && sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(),
                                                        nullptr, nullptr, nullptr) == 0;
    return valid ? bytes : Bytes();
}

}  // namespace

std::uint32_t secureRandom(std::uint32_t bound) {
    startSodium();
    return randombytes_uniform(bound);
}

std::string randomKey() {
    return toHex(randomBytes(crypto_secretbox_KEYBYTES));
}

bool isKey(std::string_view text) {
    return fromHex(text).size() == crypto_secretbox_KEYBYTES;
}

std::string seal(std::string_view text, std::string_view key) {
    if (!isKey(key)) throw std::invalid_argument("not a sealing key");
    const Bytes plain(text.begin(), text.end());
    Bytes sealed = randomBytes(nonceSize);
    sealed.resize(overhead + plain.size());
    crypto_secretbox_easy(&sealed[nonceSize], plain.data(), plain.size(), sealed.data(), fromHex(key).data());
    return toHex(sealed);
}

std::optional<std::string> unseal(std::string_view sealed, std::string_view key) {
    startSodium();
    const Bytes box = fromHex(sealed);
    if (box.size() < overhead || !isKey(key)) return std::nullopt;
    Bytes plain(box.size() - overhead);
    if (crypto_secretbox_open_easy(plain.data(), &box[nonceSize], box.size() - nonceSize, box.data(),
                                   fromHex(key).data()) != 0) {
        return std::nullopt;
    }
    return std::string(plain.begin(), plain.end());
}

}  // namespace platform
