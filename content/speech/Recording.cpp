/*
 * A zero-filled 16-bit buffer sized from milliseconds. Millisecond positions round down to a
 * sample, and writes are clamped and cut at the end. At 22050 Hz, 1000 ms is 22050 samples and 1
 * ms is sample 22.
 */
#include "Recording.h"

#include <algorithm>
#include <cmath>

namespace speech {

Recording::Recording(int sampleRate, int lengthMs)
    : sampleRate_(sampleRate), samples_(static_cast<std::size_t>(std::max(0, lengthMs)) * static_cast<std::size_t>(sampleRate) / 1000, 0) {}

std::size_t Recording::sampleAt(long long ms) const {
    // Negative times map to sample 0, and the long long product keeps ms times rate from
    // overflowing int.
    return static_cast<std::size_t>(std::max(0LL, ms) * sampleRate_ / 1000);
}

Recording::Range Recording::range(int startMs, int endMs) const {
    const std::size_t begin = std::min(sampleAt(startMs), samples_.size());
    const std::size_t end = std::clamp(sampleAt(endMs), begin, samples_.size());
    return {begin, end};
}

void Recording::put(std::size_t at, const std::vector<float>& samples) {
    for (std::size_t i = 0; i < samples.size() && at + i < samples_.size(); ++i) {
        const float value = std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f;
        samples_[at + i] = static_cast<std::int16_t>(std::lround(value));
    }
}

}  // namespace speech
