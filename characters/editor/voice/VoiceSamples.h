#pragma once

#include <cstdint>
#include <vector>

namespace editor {

// Sound as the voice file holds it: 16-bit mono samples at kVoiceRate.
using Samples = std::vector<std::int16_t>;
inline constexpr int kVoiceRate = 16000;

// A span of the voice file or of a clip, in milliseconds: [begin, end).
struct ClipSpan {
    std::int32_t begin = 0;
    std::int32_t end = 0;

    bool operator==(const ClipSpan&) const = default;
};

}  // namespace editor
