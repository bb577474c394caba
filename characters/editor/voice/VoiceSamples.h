#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace editor {

// Sound as the voice file holds it: 16-bit mono samples at kVoiceRate.
using Samples = std::vector<std::int16_t>;
inline constexpr int kVoiceRate = 16000;

// Samples in [-1, 1] (a microphone recording, a resampled clip) as the voice file holds them; louder ones are
// clipped.
inline Samples samplesFromFloat(const std::vector<float>& samples) {
    Samples out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](float s) {
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}

// A span of the voice file or of a clip, in milliseconds: [begin, end).
struct ClipSpan {
    std::int32_t begin = 0;
    std::int32_t end = 0;

    bool operator==(const ClipSpan&) const = default;
};

}  // namespace editor
