#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

/// The bytes of every file below a folder, joined: to search for what must never be on the disk.
inline std::string folderContents(const std::filesystem::path& folder) {
    std::ostringstream all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.file_size() > 0) all << std::ifstream(entry.path()).rdbuf();
    }
    return all.str();
}
