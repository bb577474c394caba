/*
 * Runs open() on a new thread, dropping its result code.
 */
#include "MixerOpening.h"

namespace audio {

std::future<void> openInBackground(MixerDevice& mixer) {
    return std::async(std::launch::async, [&mixer] { mixer.open(); });
}

}  // namespace audio
