#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An open file or socket, closed when this goes. A negative number is one that failed to open.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    explicit operator bool() const { return number_ >= 0; }
    int get() const { return number_; }

private:
    int number_;
};

/// The next `bytes` bytes, at most four, as a number with its highest byte first, as in file headers. What
/// lies past the end reads as 0xFF bytes, and leaves `in` failed.
std::uint32_t readBigEndian(std::istream& in, int bytes);

/// All the bytes of a file; none when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces a file, all or nothing, with one that only the user can read. A failure is logged and leaves the
/// old file whole, as does a crash or a power cut.
bool writeAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Whether this is the unfinished half of a `writeAtomically` that was interrupted.
bool isUnfinishedWrite(const std::filesystem::path& path);

}  // namespace platform
