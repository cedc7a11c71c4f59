#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace platform {

/// What the game asks of the machine: the time, chance, the language and a web browser.
class System {
public:
    using Time = std::chrono::system_clock::time_point;

    /// What a repeatable run pins down.
    struct Overrides {
        /// The time of frame 0, from which the clock then follows the frames.
        std::optional<Time> start;
        std::optional<std::uint32_t> seed;
        std::function<void(const std::string&)> openUrl;
    };

    /// The code that the game server knows as "other".
    static constexpr int targetPlatform = 1;

    explicit System(Overrides overrides);

    Time now() const;
    void advance(float seconds) { elapsed_ += std::chrono::duration<double>(seconds); }

    /// Bits for seeding the game's draws. Never for secrets, since they can be pinned.
    std::uint32_t randomSeed();

    /// The two letters of the user's language, such as "ja".
    static std::string languageCode();
    /// The same as a number: 1 for Japanese, 2 for English and 0 for any other.
    static int languageNumber();

    void openUrl(const std::string& url) const;

private:
    Overrides overrides_;
    std::chrono::duration<double> elapsed_{};
    std::mt19937 pinnedSeeds_;
    std::random_device device_{"/dev/urandom"};
};

/// The address under which a browser finds a file of this machine.
std::string fileUrl(const std::filesystem::path& file);

}  // namespace platform
