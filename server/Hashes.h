#pragma once

#include <string>

namespace orlena::server {

/// For secrets that the game draws at random. They are too long to guess, so neither salt nor slowness would
/// add anything, and the hash can be looked up.
std::string hashToken(const std::string& token);

/// For secrets that people choose: salted and slow (Argon2id).
std::string hashPassword(const std::string& password);
bool passwordMatches(const std::string& hash, const std::string& password);

}  // namespace orlena::server
