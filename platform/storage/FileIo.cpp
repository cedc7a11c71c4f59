/*
 * Moves whole files between memory and disk through raw POSIX calls, with Descriptor closing each
 * file on every way out. Reading appends blocks until the end of the file. Writing fills a
 * neighbour file with a suffix of its own, syncs it and only then renames it over the target, so
 * the old content stays until the new is on the disk.
 */
#include "platform/storage/FileIo.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "platform/base/Log.h"

namespace platform {
namespace {

constexpr const char* unfinishedSuffix = ".unfinished";

// `write` may take only a part: when 10 of 25 bytes go out, the view shrinks to the other 15 for
// the next turn. EINTR just means trying again.
bool writeAndSync(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.get()) == 0;
}

}  // namespace

Descriptor::~Descriptor() {
    if (*this) ::close(number_);
}

// The bytes 01 02 give 1 << 8 | 2, which is 258.
std::uint32_t readBigEndian(std::istream& in, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | (in.get() & 0xFF);
    return value;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> block{};
    for (;;) {
        const ssize_t count = ::read(file.get(), block.data(), block.size());
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block.data(), static_cast<std::size_t>(count));
    }
}

bool writeAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::string unfinished = path.string() + unfinishedSuffix;
    const Descriptor file(::open(unfinished.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!file || !writeAndSync(file, bytes) || std::rename(unfinished.c_str(), path.c_str()) != 0) {
        // Logged before `unlink`, which may replace `errno`.
        log("storage", "cannot write {}: {}", path.string(), std::generic_category().message(errno));
        ::unlink(unfinished.c_str());
        return false;
    }
    // The new name survives a power cut only once its folder is on the disk too.
    const Descriptor folder(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The rename has already taken effect, so a failed sync here does not turn the write into a
    // failure.
    if (folder) ::fsync(folder.get());
    return true;
}

bool isUnfinishedWrite(const std::filesystem::path& path) {
    return path.extension() == unfinishedSuffix;
}

}  // namespace platform
