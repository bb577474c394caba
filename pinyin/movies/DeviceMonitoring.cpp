#include "DeviceMonitoring.h"

#include <gst/gst.h>

#include <future>
#include <mutex>

namespace pinyin {

namespace {

// The one unwatching of the process, started by the first caller.
std::shared_future<void> unwatchingStarted() {
    static std::mutex lock;
    static std::shared_future<void> unwatching;
    const std::lock_guard locked(lock);
    if (!unwatching.valid()) unwatching = std::async(std::launch::async, leaveDevicesUnwatched).share();
    return unwatching;
}

}  // namespace

// A device monitor starts only the providers ranked above "none"; the rank is read from the plugin registry's
// cache, so no provider's plugin is loaded here.
void leaveDevicesUnwatched() {
    gst_init(nullptr, nullptr);
    GList* providers = gst_device_provider_factory_list_get_device_providers(GST_RANK_NONE);
    for (GList* item = providers; item; item = item->next)
        gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(item->data), GST_RANK_NONE);
    gst_plugin_feature_list_free(providers);
}

void leaveDevicesUnwatchedInBackground() { unwatchingStarted(); }

void waitUntilDevicesUnwatched() { unwatchingStarted().wait(); }

}  // namespace pinyin
