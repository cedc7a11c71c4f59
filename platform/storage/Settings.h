#pragma once

#include <string>
#include <string_view>

#include "platform/storage/Value.h"

namespace platform {

class Files;

/// The settings store: small values by name, kept in `settings.plist`. Changes reach the disk together, at
/// the next `flush`.
class Settings {
public:
    explicit Settings(Files& files);

    int getInt(std::string_view key, int fallback = 0) const { return get(key, fallback).asInt(); }
    float getFloat(std::string_view key, float fallback = 0) const { return get(key, fallback).asFloat(); }
    bool getBool(std::string_view key, bool fallback = false) const { return get(key, fallback).asBool(); }
    std::string getString(std::string_view key, std::string_view fallback = "") const {
        return get(key, fallback).asString();
    }
    bool has(std::string_view key) const { return values_.contains(key); }

    void set(std::string_view key, Value value);
    void erase(std::string_view key);

    /// False when the write failed; the changes then wait for the next flush.
    bool flush();

private:
    Value get(std::string_view key, const Value& fallback) const;

    Files& files_;
    Dictionary values_;
    Dictionary flushed_;
};

}  // namespace platform
