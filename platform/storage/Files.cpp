/*
 * Keeps assets and player data apart on disk and turns property-list files into values. The
 * constructor checks both folders and takes a lock that lasts as long as the object. Asset tables
 * are parsed once into a map, while data files are read afresh on each call. Apart from a peek,
 * data goes through `read` and `write`, which hold the shape check, the move of damaged files and
 * the atomic write.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/storage/PropertyList.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path existingAssetFolder(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw std::runtime_error("there is no asset folder " + folder.string());
    return fs::absolute(folder);
}

fs::path writableDataFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // `create_directories` reports no error for a folder that exists already, even a read-only
    // one, so the rights are asked for separately. Using the entries of a folder takes X_OK as
    // well as W_OK.
    if (!error && ::access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
    }
    return fs::absolute(folder);
}

// An unreadable file and a malformed one both become a null value, so callers check the shape and
// need no error path.
Value parseFile(const fs::path& file) {
    return parsePropertyList(readFile(file).value_or("")).value_or(Value());
}

bool succeeded(const std::error_code& error, std::string_view action, const fs::path& path) {
    if (error) log("storage", "cannot {} {}: {}", action, path.string(), error.message());
    return !error;
}

}  // namespace

fs::path defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "orlena";
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local/share/orlena";
}

// Members are initialised in the order of their declaration, and `lock_` needs that: it opens the
// folder that `dataFolder_` has just created.
Files::Files(const Path& assetFolder, const Path& dataFolder)
    : assetFolder_(existingAssetFolder(assetFolder)),
      dataFolder_(writableDataFolder(dataFolder)),
      lock_(::open(dataFolder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // The kernel drops the lock with the process, so a crash leaves nothing stale. A file system that has no
    // locks is no reason to refuse to play.
    if (::flock(lock_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("another copy of the game is using the data folder " + dataFolder.string());
    }
}

bool Files::assetExists(std::string_view name) const {
    std::error_code error;
    return fs::is_regular_file(assetPath(name), error);
}

const Array& Files::table(std::string_view name) {
    auto found = tables_.find(name);
    // A failed parse is kept too, as a null value, so the file is not read again. Map nodes do not
    // move, which keeps returned references valid as more tables are added.
    if (found == tables_.end()) found = tables_.emplace(name, parseFile(assetPath(name))).first;
    if (!found->second.isArray()) reportMissing("table", name);
    return found->second.asArray();
}

Array Files::readArray(const Path& path) {
    return read(path, &Value::isArray).asArray();
}

Dictionary Files::readDictionary(const Path& path) {
    return read(path, &Value::isDictionary).asDictionary();
}

std::optional<Array> Files::peekArray(const Path& path) const {
    const Value value = parseFile(dataFolder_ / path);
    return value.isArray() ? std::optional(value.asArray()) : std::nullopt;
}

bool Files::writeArray(const Path& path, const Array& array) {
    return write(path, array);
}

bool Files::writeDictionary(const Path& path, const Dictionary& dictionary) {
    return write(path, dictionary);
}

bool Files::exists(const Path& path) const {
    std::error_code error;
    // Joining with an absolute path drops the left side, which is how paths that begin with
    // `writablePath()` work: `/data` joined with `/data/a.plist` is `/data/a.plist`.
    return fs::exists(dataFolder_ / path, error);
}

bool Files::remove(const Path& path) {
    std::error_code error;
    fs::remove(dataFolder_ / path, error);
    return succeeded(error, "remove", path);
}

bool Files::createFolder(const Path& path) {
    std::error_code error;
    fs::create_directories(dataFolder_ / path, error);
    return succeeded(error, "create", path);
}

bool Files::removeFolder(const Path& path) {
    // An unset path would name the data folder itself.
    auto error = std::make_error_code(std::errc::invalid_argument);
    // `remove_all` clears the preset error when it succeeds, so that one survives only when the
    // path is empty.
    if (!path.empty()) fs::remove_all(dataFolder_ / path, error);
    return succeeded(error, "remove", path);
}

std::vector<std::string> Files::listFiles(const Path& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened yields no entries, so its list is empty.
    for (const auto& entry : fs::directory_iterator(dataFolder_ / folder, error)) {
        if (entry.is_regular_file(error) && !isUnfinishedWrite(entry))
            names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

Value Files::read(const Path& path, bool (Value::*hasRightShape)() const) {
    const Path file = dataFolder_ / path;
    std::error_code error;
    // A missing file is not a damaged one and must not reach `setAside`.
    if (!fs::is_regular_file(file, error)) return {};
    Value value = parseFile(file);
    // The shape counts too: a well-formed dictionary where an array is expected is set aside.
    if (!(value.*hasRightShape)()) setAside(file);
    return value;
}

bool Files::write(const Path& path, const Value& value) {
    const Path file = dataFolder_ / path;
    return createFolder(file.parent_path()) && writeAtomically(file, formatPropertyList(value));
}

void Files::setAside(const Path& file) {
    const Path folder = dataFolder_ / "damaged";
    createFolder(folder);
    Path target = folder / file.filename();
    // `rename` would replace an earlier rescue of the same name, so a free one is sought:
    // `a.plist`, then `a.plist.2`, then `a.plist.3`.
    for (int copy = 2; exists(target); ++copy) {
        target = folder / fmt::format("{}.{}", file.filename().string(), copy);
    }
    std::error_code error;
    fs::rename(file, target, error);
    if (succeeded(error, "set aside the damaged file", file)) {
        log("storage", "{} is damaged and was moved to {}", file.string(), target.string());
    }
}

}  // namespace platform
