#include "SoundClientNames.h"

#include <gst/gst.h>

#include <mutex>
#include <string>

namespace pinyin {

namespace {

std::mutex nameLock;
std::string currentName;  // empty while sinks keep GStreamer's own name

// Runs for every element added to any bin of the process; the media player adds each sink to a bin of its own
// before the sink first connects, so the name set here is the one it connects under.
gboolean nameSoundClient(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
    if (count < 2) return TRUE;
    auto* element = GST_ELEMENT(g_value_get_object(&values[1]));
    GstElementFactory* factory = element ? gst_element_get_factory(element) : nullptr;
    if (!factory || g_strcmp0(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)), "pulsesink") != 0)
        return TRUE;
    const std::lock_guard locked(nameLock);
    if (!currentName.empty()) g_object_set(element, "client-name", currentName.c_str(), nullptr);
    return TRUE;
}

}  // namespace

void nameLaterSoundClientsAfresh(const QString& base) {
    static std::once_flag hooked;
    static int generation = 1;
    std::call_once(hooked, [] {
        gst_init(nullptr, nullptr);
        g_signal_add_emission_hook(g_signal_lookup("element-added", GST_TYPE_BIN), 0, nameSoundClient, nullptr,
                                   nullptr);
    });
    const std::lock_guard locked(nameLock);
    currentName = QStringLiteral("%1 %2").arg(base).arg(++generation).toStdString();
}

}  // namespace pinyin
