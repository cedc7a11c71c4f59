#include "platform/net/HttpSession.h"

#include <curl/curl.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/storage/FileIo.h"

namespace platform {
namespace {

struct Download {
    std::string body;
    std::size_t limit = 0;
};

std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& download = *static_cast<Download*>(target);
    if (download.body.size() + count > download.limit) return 0;
    download.body.append(bytes, count);
    return count;
}

/// A proxy cannot reach the server that runs inside the game. The option replaces the user's own list.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (listed == nullptr) listed = std::getenv("NO_PROXY");
    const std::string hosts = listed != nullptr ? listed : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

/// Like `curl_easy_perform`, but it can be woken.
CURLcode perform(CURLM* multi, CURL* easy, const std::stop_token& stop) {
    constexpr int longestSleepMs = 1000;
    const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
    curl_multi_add_handle(multi, easy);
    int running = 0;
    while (curl_multi_perform(multi, &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi, nullptr, 0, longestSleepMs, nullptr);
    }
    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi, &unread);
    const CURLcode result = outcome != nullptr ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi, easy);
    return result;
}

CURLM* startCurl() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return started == CURLE_OK ? curl_multi_init() : nullptr;
}

}  // namespace

HttpSession::HttpSession(std::filesystem::path cookieFile, const HttpLimits& limits)
    : cookieFile_(std::move(cookieFile)),
      limits_(limits),
      multi_(startCurl(), [](CURLM* multi) { curl_multi_cleanup(multi); }),
      easy_(curl_easy_init(), curl_easy_cleanup) {
    if (!multi_ || !easy_) throw std::runtime_error("cannot start the HTTP client");
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a stuck name look-up.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, cookieFile_.c_str());
    curl_easy_setopt(easy, CURLOPT_COOKIELIST, "RELOAD");
    savedCookies_ = cookies();
}

HttpResponse HttpSession::post(const HttpRequest& request, const std::stop_token& stop) {
    const bool isWebAddress = request.url.starts_with("http://") || request.url.starts_with("https://");
    if (!isWebAddress || Clock::now() < restingUntil_) return {};

    CURL* easy = easy_.get();
    Download download{.limit = limits_.maxReplyBytes};
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &download);
    const CURLcode result = perform(multi_.get(), easy, stop);

    if (std::string jar = cookies(); jar != savedCookies_ && writeAtomically(cookieFile_, jar)) {
        savedCookies_ = std::move(jar);
    }
    if (result == CURLE_OPERATION_TIMEDOUT) restingUntil_ = Clock::now() + limits_.restAfterTimeout;
    if (result != CURLE_OK) return {};

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return {
        .succeeded = status / 100 == 2, .status = static_cast<int>(status), .body = std::move(download.body)};
}

std::string HttpSession::cookies() const {
    curl_slist* list = nullptr;
    curl_easy_getinfo(easy_.get(), CURLINFO_COOKIELIST, &list);
    std::string lines;
    for (const curl_slist* cookie = list; cookie != nullptr; cookie = cookie->next) {
        lines.append(cookie->data).append("\n");
    }
    curl_slist_free_all(list);
    return lines;
}

}  // namespace platform
