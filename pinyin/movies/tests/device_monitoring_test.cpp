#include "DeviceMonitoring.h"

#include <gst/gst.h>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

std::map<std::string, guint> deviceProviderRanks() {
    gst_init(nullptr, nullptr);
    std::map<std::string, guint> ranks;
    GList* providers = gst_device_provider_factory_list_get_device_providers(GST_RANK_NONE);
    for (GList* item = providers; item; item = item->next) {
        auto* feature = GST_PLUGIN_FEATURE(item->data);
        ranks[gst_plugin_feature_get_name(feature)] = gst_plugin_feature_get_rank(feature);
    }
    gst_plugin_feature_list_free(providers);
    return ranks;
}

// A device monitor started afterwards finds no provider to start: every one is ranked "none", none is lost.
TEST(DeviceMonitoring, EveryDeviceProviderIsLeftOut) {
    const std::map<std::string, guint> before = deviceProviderRanks();
    ASSERT_TRUE(before.count("v4l2deviceprovider")) << "gstreamer1.0-plugins-good installs the camera provider";
    ASSERT_GT(before.at("v4l2deviceprovider"), guint(GST_RANK_NONE));

    pinyin::leaveDevicesUnwatched();

    const std::map<std::string, guint> after = deviceProviderRanks();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, rank] : after) EXPECT_EQ(rank, guint(GST_RANK_NONE)) << name;
    GList* watched = gst_device_provider_factory_list_get_device_providers(GST_RANK_MARGINAL);
    EXPECT_EQ(watched, nullptr);
    gst_plugin_feature_list_free(watched);
}

}  // namespace
