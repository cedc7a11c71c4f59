#pragma once

#include <fstream>
#include <string_view>

#include "tests/support/TempFolder.h"

/// The baked assets as a folder of links, in which a test may put other bytes in the place of a file.
/// Hand its `path()` to `ScreenTest::Launch::assets`. Needs ORLENA_ASSET_DIR.
class AssetCopy {
public:
    AssetCopy() { linkContents({}); }

    const std::filesystem::path& path() const { return folder_.path(); }

    /// Writes `bytes` in the place of the asset `name`, which need not exist, leaving the real one alone.
    void replace(const std::filesystem::path& name, std::string_view bytes) const {
        remove(name);
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }

    /// Takes the asset `name` away, leaving the real one alone.
    void remove(const std::filesystem::path& name) const {
        std::filesystem::path folder;
        for (const auto& part : name.parent_path()) {
            folder /= part;
            const auto here = folder_ / folder;
            if (is_symlink(here)) {
                std::filesystem::remove(here);
                create_directory(here);
                linkContents(folder);
            } else if (!exists(here)) {
                create_directory(here);
            }
        }
        std::filesystem::remove(folder_ / name);
    }

private:
    void linkContents(const std::filesystem::path& folder) const {
        for (const auto& entry : std::filesystem::directory_iterator(ORLENA_ASSET_DIR / folder)) {
            create_symlink(entry.path(), folder_ / folder / entry.path().filename());
        }
    }

    TempFolder folder_;
};
