#pragma once

#include "MixerDevice.h"

#include <future>

namespace audio {

// Opens the mixer on a thread of its own and returns at once. Through a sound server the opening takes several
// round trips to it, which need not hold up the making of a window. Nothing else may use the mixer until the
// returned future is ready; wait on it first. An opening that failed is tried again by the next open(), as usual.
std::future<void> openInBackground(MixerDevice& mixer);

}  // namespace audio
