#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A number from 0 to `bound` - 1, each equally likely, that nobody can predict: for credentials.
std::uint32_t secureRandom(std::uint32_t bound);

/// 256 random bits. Keys and sealed texts are hexadecimal, so that they fit wherever a text does.
std::string randomKey();
bool isKey(std::string_view text);

/// Encrypts and authenticates a text with a key that satisfies `isKey`.
std::string seal(std::string_view text, std::string_view key);
/// None when the key is another one or the sealed text was altered.
std::optional<std::string> unseal(std::string_view sealed, std::string_view key);

}  // namespace platform
