#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/FileIo.h"
#include "platform/storage/Value.h"

namespace platform {

/// `$XDG_DATA_HOME/orlena`, or `~/.local/share/orlena`.
std::filesystem::path defaultDataFolder();

/// The game's two folders: the assets, which it only reads, and the player's data. Main thread only.
///
/// A data path is either relative to the data folder or begins with `writablePath()`. Operations that change
/// something log a failure and return false.
class Files {
public:
    using Path = std::filesystem::path;

    /// Creates the data folder and claims it for as long as this lives. Throws `std::runtime_error`, with a
    /// line fit for the player, when there is no asset folder, the data folder cannot be written, or another
    /// copy of the game has claimed it.
    Files(const Path& assetFolder, const Path& dataFolder);

    Path assetPath(std::string_view name) const { return assetFolder_ / name; }
    bool assetExists(std::string_view name) const;
    /// The rows of an asset table, parsed once. A missing or damaged table is reported and has no rows.
    const Array& table(std::string_view name);

    /// The data folder, ending in '/'.
    std::string writablePath() const { return (dataFolder_ / "").string(); }

    /// A missing file reads as empty. So does a damaged one, which is first moved to `damaged/` so that the
    /// next write does not destroy what might yet be rescued.
    Array readArray(const Path& path);
    Dictionary readDictionary(const Path& path);
    /// Nothing when the file is missing or damaged, which leaves it where it is.
    std::optional<Array> peekArray(const Path& path) const;
    /// All or nothing. Missing folders are created.
    bool writeArray(const Path& path, const Array& array);
    bool writeDictionary(const Path& path, const Dictionary& dictionary);

    /// True for a file or a folder.
    bool exists(const Path& path) const;
    bool remove(const Path& path);
    bool createFolder(const Path& path);
    /// Removes the folder with all it holds.
    bool removeFolder(const Path& path);
    /// The names (without the folder) of the files directly in a folder, sorted.
    std::vector<std::string> listFiles(const Path& folder) const;

private:
    Value read(const Path& path, bool (Value::*hasRightShape)() const);
    bool write(const Path& path, const Value& value);
    void setAside(const Path& file);

    Path assetFolder_;
    Path dataFolder_;
    Descriptor lock_;
    std::map<std::string, Value, std::less<>> tables_;
};

}  // namespace platform
