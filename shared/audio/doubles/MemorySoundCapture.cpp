/*
 * Buffers samples fed through hear() only while open; take() hands over the buffer and empties it,
 * and close() stops recording and discards what was not taken.
 */
#include "MemorySoundCapture.h"

namespace audio {

bool MemorySoundCapture::open() {
    ++openCalls_;
    if (missing_)
        return false;
    recording_ = true;
    return true;
}

std::vector<float> MemorySoundCapture::take() {
    std::vector<float> taken;
    taken.swap(store_);
    return taken;
}

void MemorySoundCapture::close() {
    recording_ = false;
    store_.clear();
}

void MemorySoundCapture::hear(const std::vector<float>& samples) {
    if (recording_)
        store_.insert(store_.end(), samples.begin(), samples.end());
}

}  // namespace audio
