/*
 * Holds the settings in memory beside a copy of what was last read or written, so that `flush`
 * writes only when the two differ.
 */
#include "platform/storage/Settings.h"

#include "platform/storage/Files.h"

namespace platform {
namespace {

constexpr const char* fileName = "settings.plist";

}  // namespace

Settings::Settings(Files& files)
    : files_(files), values_(files.readDictionary(fileName)), flushed_(values_) {}

void Settings::set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

void Settings::erase(std::string_view key) {
    values_.erase(std::string(key));
}

bool Settings::flush() {
    // A value changed and then changed back costs no write.
    if (values_ == flushed_) return true;
    if (!files_.writeDictionary(fileName, values_)) return false;
    flushed_ = values_;
    return true;
}

Value Settings::get(std::string_view key, const Value& fallback) const {
    const auto found = values_.find(key);
    // The fallback stands in only for a missing key; a stored value of another kind is converted
    // by the getter.
    return found == values_.end() ? fallback : found->second;
}

}  // namespace platform
