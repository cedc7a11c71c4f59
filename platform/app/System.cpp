/*
 * Answers from the machine unless an override pins the answer, in which case time follows
 * `advance` and seeds come from a repeatable generator.
 */
#include "platform/app/System.h"

#include <SDL.h>

#include <memory>

#include "platform/base/Log.h"

namespace platform {

// The seed is read from the member, since the parameter has already been moved from. That relies
// on `overrides_` being declared before `pinnedSeeds_`.
System::System(Overrides overrides)
    : overrides_(std::move(overrides)), pinnedSeeds_(overrides_.seed.value_or(0)) {}

System::Time System::now() const {
    if (!overrides_.start) return std::chrono::system_clock::now();
    return *overrides_.start + std::chrono::duration_cast<Time::duration>(elapsed_);
}

std::uint32_t System::randomSeed() {
    return overrides_.seed ? static_cast<std::uint32_t>(pinnedSeeds_()) : device_();
}

std::string System::languageCode() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string code = locales && locales->language != nullptr ? locales->language : "";
    // A code of another length, such as "fil", becomes "en" and so counts as English in
    // `languageNumber`.
    return code.size() == 2 ? code : "en";
}

int System::languageNumber() {
    const std::string code = languageCode();
    if (code == "ja") return 1;
    return code == "en" ? 2 : 0;
}

void System::openUrl(const std::string& url) const {
    if (overrides_.openUrl) {
        overrides_.openUrl(url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        log("system", "cannot open {}: {}", url, SDL_GetError());
    }
}

std::string fileUrl(const std::filesystem::path& file) {
    std::string url = "file://";
    for (const char byte : std::filesystem::absolute(file).string()) {
        const bool plain = SDL_isalnum(static_cast<unsigned char>(byte)) != 0 ||
                           std::string_view("/-._").find(byte) != std::string_view::npos;
        // A space becomes %20. The cast keeps bytes above 127 from being formatted as negative
        // numbers.
        url += plain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return url;
}

}  // namespace platform
