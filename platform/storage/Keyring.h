#pragma once

#include <string>

/// The desktop's Secret Service, as a place for keys. It is never asked to unlock anything, since that opens
/// a prompt, and it gets only a moment to answer: absent, locked and stuck all look the same.
namespace platform::keyring {

/// The key stored under `id`; empty when it cannot be had.
std::string lookUp(const std::string& id);

/// Whether the key is now safely stored.
bool store(const std::string& id, const std::string& key);

}  // namespace platform::keyring
