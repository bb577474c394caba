#pragma once

namespace pinyin {

// Qt Multimedia's GStreamer backend starts GStreamer's device monitor on every device provider the moment the first
// media player is made: every camera and capture-card plugin is loaded, and the Vulkan provider opens a Vulkan
// instance, which loads each Vulkan driver and with the software one a whole compiler (tens of megabytes, a good
// part of the start-up time). Pimbra only plays files, and Qt finds its sound devices through its own PulseAudio
// client, not through these providers; so before the first player is made, every provider is left out of
// device monitoring.
void leaveDevicesUnwatched();

// The same on a thread of its own, started at once: GStreamer's start reads its whole plugin registry, some tens
// of milliseconds that need not hold up the window. Before a media player is made, waitUntilDevicesUnwatched()
// waits for it, and starts it when nothing did.
void leaveDevicesUnwatchedInBackground();
void waitUntilDevicesUnwatched();

}  // namespace pinyin
