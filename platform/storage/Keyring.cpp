/*
 * Fetches and stores keys over D-Bus without letting the caller hang. Both public functions hand a
 * small conversation to `withService`, which opens a session on a worker thread, runs the
 * conversation there and waits for a limited time. Failure, refusal and timeout all collapse into
 * an empty text or false. Whatever a conversation uses must be copied into it, because its thread
 * may outlive the call.
 */
#include "platform/storage/Keyring.h"

#include <libsecret/secret.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace platform::keyring {
namespace {

constexpr std::chrono::milliseconds patience{1500};

const SecretSchema schema{.name = "game.orlena.SealingKey",
                          .flags = SECRET_SCHEMA_NONE,
                          .attributes = {{"id", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

template <class T, class Release>
std::unique_ptr<T, Release> own(T* object, Release release) {
    // `unique_ptr` skips the release for a null object, so the results of failed calls can be
    // wrapped too.
    return {object, release};
}

auto attributesOf(const std::string& id) {
    return own(secret_attributes_build(&schema, "id", id.c_str(), nullptr), g_hash_table_unref);
}

/// Runs `talk(service, cancellable)` on a thread of its own, which is cancelled and left behind if it takes
/// too long: not every step of a D-Bus conversation heeds a cancellation. Gives `Result()` when there is no
/// answer.
template <class Result, class Talk>
Result withService(const Talk& talk) {
    // Shared, since an abandoned thread may go on using it after this function has returned.
    const std::shared_ptr<GCancellable> cancel(g_cancellable_new(), g_object_unref);
    std::packaged_task<Result()> task([talk, cancel] {
        const auto service = own(secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr,
                                                          SECRET_SERVICE_OPEN_SESSION, cancel.get(), nullptr),
                                 g_object_unref);
        if (!service) return Result();
        // By default GLib ends the process when the session bus goes away.
        g_dbus_connection_set_exit_on_close(g_dbus_proxy_get_connection(G_DBUS_PROXY(service.get())), FALSE);
        return talk(service.get(), cancel.get());
    });
    // The future must be taken before the task moves into the thread. Unlike one from
    // `std::async`, it does not wait in its destructor, so giving up really returns at once.
    auto answer = task.get_future();
    std::thread thread(std::move(task));
    if (answer.wait_for(patience) == std::future_status::ready) {
        thread.join();
        return answer.get();
    }
    g_cancellable_cancel(cancel.get());
    // Destroying a thread that is neither joined nor detached would end the process.
    thread.detach();
    return Result();
}

}  // namespace

std::string lookUp(const std::string& id) {
    return withService<std::string>([id](SecretService* service, GCancellable* cancel) -> std::string {
        // No unlocking is requested here, so a locked item comes without its secret, and the null
        // value then ends as an empty text.
        const auto items = own(secret_service_search_sync(service, &schema, attributesOf(id).get(),
                                                          SECRET_SEARCH_LOAD_SECRETS, cancel, nullptr),
                               [](GList* list) { g_list_free_full(list, g_object_unref); });
        if (!items) return {};
        const auto value = own(secret_item_get_secret(SECRET_ITEM(items->data)), secret_value_unref);
        const char* text = value ? secret_value_get_text(value.get()) : nullptr;
        return text != nullptr ? text : "";
    });
}

bool store(const std::string& id, const std::string& key) {
    return withService<bool>([id, key](SecretService* service, GCancellable* cancel) {
        const auto collection = own(secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT,
                                                                     SECRET_COLLECTION_NONE, cancel, nullptr),
                                    g_object_unref);
        // Storing into a locked or missing default collection could raise a prompt, so both are
        // refused first.
        if (!collection || secret_collection_get_locked(collection.get()) != FALSE) return false;
        const auto value = own(secret_value_new(key.c_str(), -1, "text/plain"), secret_value_unref);
        return secret_service_store_sync(service, &schema, attributesOf(id).get(), SECRET_COLLECTION_DEFAULT,
                                         "Orlena", value.get(), cancel, nullptr) != FALSE;
    });
}

}  // namespace platform::keyring
