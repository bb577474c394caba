#include "SpanReader.h"

#include <algorithm>

namespace audio {

SpanReader::SpanReader(SoundFile& file, int outRate, int outChannels)
    : file_(file), inRate_(file.rate()), outRate_(outRate), inChannels_(file.channels()), outChannels_(outChannels) {}

std::int64_t SpanReader::frameAt(std::int64_t ms, int rate) { return ms * rate / 1000; }

std::vector<float> SpanReader::read(std::int64_t fromMs, std::int64_t toMs) {
    const std::int64_t from = frameAt(std::max<std::int64_t>(fromMs, 0), inRate_);
    const std::int64_t longest = frameAt(kLongestSpanMs, inRate_);
    std::int64_t total = std::min({frameAt(toMs, inRate_), file_.frames(), from + longest}) - from;
    if (total <= 0 || !file_.seek(from)) return {};

    // The recording is read a chunk at a time, so memory follows the frames really there, whatever the header
    // claims. The window holds the span's frames [windowStart, windowStart + held); the last frame of a chunk
    // stays for the interpolation towards the next one.
    std::vector<float> window(static_cast<std::size_t>((kChunkFrames + 1) * inChannels_));
    std::int64_t windowStart = 0;
    std::int64_t held = 0;
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>((total * outRate_ + inRate_ - 1) / inRate_ * outChannels_));
    std::int64_t k = 0;  // next output frame
    bool ended = false;
    while (!ended) {
        if (held > 0) {
            std::copy_n(window.data() + (held - 1) * inChannels_, inChannels_, window.data());
            windowStart += held - 1;
            held = 1;
        }
        const std::int64_t wanted = std::min(kChunkFrames, total - windowStart - held);
        const std::int64_t got = file_.read(window.data() + held * inChannels_, wanted);
        held += got;
        if (got < wanted || windowStart + held >= total) {
            ended = true;
            total = windowStart + held;
        }
        // Each output frame k lies between the recording's frames i and i + 1 (the last frame stands alone).
        for (;; ++k) {
            const std::int64_t position = k * inRate_;
            const std::int64_t i = position / outRate_;
            if (ended ? i >= total : i + 1 >= windowStart + held) break;
            const std::int64_t remainder = position % outRate_;
            const float* a = window.data() + (i - windowStart) * inChannels_;
            const float* b = window.data() + (std::min(i + 1, total - 1) - windowStart) * inChannels_;
            const float weight = static_cast<float>(remainder) / static_cast<float>(outRate_);
            for (int c = 0; c < outChannels_; ++c) {
                const int source = std::min(c, inChannels_ - 1);
                out.push_back(remainder == 0 ? a[source] : a[source] + (b[source] - a[source]) * weight);
            }
        }
    }
    return out;
}

}  // namespace audio
