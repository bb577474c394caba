#include "DeviceMonitoring.h"

#include <gst/gst.h>

#include <future>
#include <mutex>

namespace pinyin {

namespace {

std::mutex unwatchingLock;
std::shared_future<void> unwatching;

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

void leaveDevicesUnwatchedInBackground() {
    const std::lock_guard lock(unwatchingLock);
    if (!unwatching.valid()) unwatching = std::async(std::launch::async, leaveDevicesUnwatched).share();
}

void waitUntilDevicesUnwatched() {
    std::shared_future<void> done;
    {
        const std::lock_guard lock(unwatchingLock);
        if (!unwatching.valid()) {
            leaveDevicesUnwatched();
            std::promise<void> now;
            now.set_value();
            unwatching = now.get_future().share();
        }
        done = unwatching;
    }
    done.wait();
}

}  // namespace pinyin
