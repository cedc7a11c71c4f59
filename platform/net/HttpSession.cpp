/*
 * Runs HTTP POST exchanges side by side on one libcurl multi handle. `start` sets up a transfer,
 * `advance` moves them all on, and `finish` turns an ended one into an outcome in `finished_`,
 * where requests that cannot start go directly. The handles share one cookie store, which is
 * written to the cookie file when it has changed. That share has no lock functions, so apart from
 * `wake`, calls must not overlap between threads.
 */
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
    // Taking fewer bytes than offered makes libcurl abort the transfer, so an oversized reply
    // counts as failed. One of exactly `limit` bytes still fits.
    if (download.body.size() + count > download.limit) return 0;
    download.body.append(bytes, count);
    return count;
}

/// A proxy cannot reach the server that runs inside the game. The option replaces the user's own list.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (listed == nullptr) listed = std::getenv("NO_PROXY");
    const std::string hosts = listed != nullptr ? listed : "";
    // libcurl reads `*` as every host only when it stands alone, so it is passed on without the
    // local names.
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

CURLM* startCurl() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return started == CURLE_OK ? curl_multi_init() : nullptr;
}

}  // namespace

// libcurl holds pointers to this object and its members, so it must stay at one address until its
// handle has left the multi handle.
struct HttpSession::Transfer {
    Id id = 0;
    Handle easy{nullptr, curl_easy_cleanup};
    /// libcurl reads both in place while it sends.
    std::string url;
    std::string body;
    Download download;
};

HttpSession::HttpSession(std::filesystem::path cookieFile, const HttpLimits& limits)
    : cookieFile_(std::move(cookieFile)),
      limits_(limits),
      share_(curl_share_init(), [](void* share) { curl_share_cleanup(share); }),
      multi_(startCurl(), [](void* multi) { curl_multi_cleanup(multi); }),
      cookieKeeper_(curl_easy_init(), curl_easy_cleanup) {
    if (!share_ || !multi_ || !cookieKeeper_) throw std::runtime_error("cannot start the HTTP client");
    curl_share_setopt(share_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    CURL* keeper = cookieKeeper_.get();
    curl_easy_setopt(keeper, CURLOPT_SHARE, share_.get());
    curl_easy_setopt(keeper, CURLOPT_COOKIEFILE, cookieFile_.c_str());
    // Loads the cookie file into the shared store at once, as this handle makes no transfer that
    // would do it.
    curl_easy_setopt(keeper, CURLOPT_COOKIELIST, "RELOAD");
    savedCookies_ = cookies();
}

HttpSession::~HttpSession() {
    // Handles must leave the multi handle before they are cleaned up. Exchanges still under way
    // end without an outcome.
    for (Transfer& transfer : transfers_) curl_multi_remove_handle(multi_.get(), transfer.easy.get());
    transfers_.clear();
    // The share outlives every handle that uses it.
    cookieKeeper_.reset();
    multi_.reset();
}

void HttpSession::start(const Start& exchange) {
    const auto& [id, request, deadline] = exchange;
    // Rounded up, because 0.4 ms cut down to 0 would mean no time-out at all to libcurl.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left <= std::chrono::milliseconds::zero()) {
        finished_.emplace_back(id, HttpResponse{.timedOut = true});
        return;
    }
    const bool isWebAddress = request.url.starts_with("http://") || request.url.starts_with("https://");
    CURL* easy = isWebAddress ? curl_easy_init() : nullptr;
    if (easy == nullptr) {
        finished_.emplace_back(id, HttpResponse{});
        return;
    }
    Transfer& transfer = transfers_.emplace_back();
    transfer.id = id;
    transfer.easy.reset(easy);
    transfer.url = request.url;
    transfer.body = request.body;
    transfer.download.limit = limits_.maxReplyBytes;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_SHARE, share_.get());
    curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");  // cookies on, from the shared store and no file
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
    // HTTP/2 would carry the exchanges under way on one connection, and send them again when it dies.
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // libcurl may send a request again when a reused connection turns out to be dead. A new
    // connection for each request avoids that.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a stuck name look-up.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.download);
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    // Without a size libcurl would measure the body as a C string and cut it at the first zero
    // byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.data());
    // This failure yields an outcome too, so the request is still answered. `finish` also destroys
    // `transfer`.
    if (curl_multi_add_handle(multi_.get(), easy) != CURLM_OK) finish(transfer, CURLE_FAILED_INIT);
}

void HttpSession::advance() {
    int running = 0;
    curl_multi_perform(multi_.get(), &running);
    int unread = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &unread)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        const CURLcode result = message->data.result;  // `message` goes with its handle
        curl_multi_remove_handle(multi_.get(), transfer->easy.get());
        finish(*transfer, result);
    }
}

void HttpSession::await(std::chrono::milliseconds longest) {
    curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(longest.count()), nullptr);
}

void HttpSession::wake() {
    // A wake-up that comes before `await` is not lost, as the next poll then returns at once.
    curl_multi_wakeup(multi_.get());
}

void HttpSession::finish(Transfer& transfer, int result) {
    HttpResponse response{.timedOut = result == CURLE_OPERATION_TIMEDOUT};
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // A status of 204 gives 2 and succeeds. A 404 gives 4 and fails, but keeps its status and
        // body.
        response = {.succeeded = status / 100 == 2,
                    .status = static_cast<int>(status),
                    .body = std::move(transfer.download.body)};
    }
    finished_.emplace_back(transfer.id, std::move(response));
    // `transfer` is gone after this, so its id and body are taken first.
    transfers_.remove_if([&transfer](const Transfer& each) { return &each == &transfer; });
    saveCookies();
}

void HttpSession::saveCookies() {
    // After a failed write the old text stays in `savedCookies_`, so the next finished transfer
    // tries again.
    if (std::string jar = cookies(); jar != savedCookies_ && writeAtomically(cookieFile_, jar)) {
        savedCookies_ = std::move(jar);
    }
}

std::string HttpSession::cookies() const {
    curl_slist* list = nullptr;
    curl_easy_getinfo(cookieKeeper_.get(), CURLINFO_COOKIELIST, &list);
    std::string lines;
    for (const curl_slist* cookie = list; cookie != nullptr; cookie = cookie->next) {
        lines.append(cookie->data).append("\n");
    }
    curl_slist_free_all(list);
    return lines;
}

}  // namespace platform
