/*
 * Checks that both ways of leaving devices unwatched, at once or in the background and then waited
 * for, rank every GStreamer device provider "none" without removing any. Each test records the
 * provider ranks in SetUp and restores them in TearDown.
 */
#include "DeviceMonitoring.h"

#include <gst/gst.h>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Listing at GST_RANK_NONE returns every provider whatever its rank; the result maps each
// provider's name to its rank.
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

void setRanks(const std::map<std::string, guint>& ranks) {
    GList* providers = gst_device_provider_factory_list_get_device_providers(GST_RANK_NONE);
    for (GList* item = providers; item; item = item->next) {
        auto* feature = GST_PLUGIN_FEATURE(item->data);
        // ranks.at throws if a provider appears that was not in the saved map.
        gst_plugin_feature_set_rank(feature, ranks.at(gst_plugin_feature_get_name(feature)));
    }
    gst_plugin_feature_list_free(providers);
}

// Pairs a test-name suffix with the function that leaves the devices unwatched.
struct Unwatching {
    const char* how;
    void (*leave)();
};

class DeviceMonitoring : public ::testing::TestWithParam<Unwatching> {
protected:
    void SetUp() override { before = deviceProviderRanks(); }
    // Restoring the ranks keeps one test's change from reaching later tests in the same process.
    void TearDown() override { setRanks(before); }

    std::map<std::string, guint> before;
};

// A device monitor started afterwards finds no provider to start: every one is ranked "none", none is lost.
TEST_P(DeviceMonitoring, EveryDeviceProviderIsLeftOut) {
    // Without a provider ranked above "none" beforehand, the test would prove nothing.
    ASSERT_TRUE(before.count("v4l2deviceprovider")) << "gstreamer1.0-plugins-good installs the camera provider";
    ASSERT_GT(before.at("v4l2deviceprovider"), guint(GST_RANK_NONE));

    GetParam().leave();

    const std::map<std::string, guint> after = deviceProviderRanks();
    // An equal count shows that no provider was removed to get it out of the way.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, rank] : after) EXPECT_EQ(rank, guint(GST_RANK_NONE)) << name;
    // Only providers ranked at least marginal are listed here, so an empty list means a device
    // monitor has nothing to start.
    GList* watched = gst_device_provider_factory_list_get_device_providers(GST_RANK_MARGINAL);
    EXPECT_EQ(watched, nullptr);
    gst_plugin_feature_list_free(watched);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DeviceMonitoring,
    ::testing::Values(Unwatching{"AtOnce", pinyin::leaveDevicesUnwatched},
                      Unwatching{"InTheBackgroundThenWaitedFor",
                                 [] {
                                     pinyin::leaveDevicesUnwatchedInBackground();
                                     pinyin::waitUntilDevicesUnwatched();
                                 }}),
    [](const ::testing::TestParamInfo<Unwatching>& info) { return std::string(info.param.how); });

}  // namespace
