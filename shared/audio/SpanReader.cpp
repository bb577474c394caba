#include "SpanReader.h"

#include <algorithm>
#include <cstring>

namespace audio {

SpanReader::SpanReader(SoundFile& file, int outRate, int outChannels, int periodFrames)
    : file_(file),
      inRate_(file.rate()),
      outRate_(outRate),
      inChannels_(file.channels()),
      outChannels_(outChannels),
      periodFrames_(std::max(periodFrames, 1)) {
    const std::int64_t inFrames = (std::int64_t{periodFrames_} * inRate_ + outRate_ - 1) / outRate_;
    window_.resize(static_cast<std::size_t>((inFrames + 2) * inChannels_));
}

std::int64_t SpanReader::frameAt(std::int64_t ms, int rate) { return ms * rate / 1000; }

void SpanReader::start(std::int64_t fromMs, std::int64_t toMs) {
    finish();
    const std::int64_t from = frameAt(std::max<std::int64_t>(fromMs, 0), inRate_);
    const std::int64_t to = std::min(frameAt(toMs, inRate_), file_.frames());
    if (to <= from || !file_.seek(from)) return;
    spanStart_ = from;
    windowStart_ = windowEnd_ = 0;
    cutSpanAt(to - from);
}

void SpanReader::finish() {
    spanFrames_ = outTotal_ = outDone_ = 0;
}

void SpanReader::cutSpanAt(std::int64_t frames) {
    spanFrames_ = frames;
    outTotal_ = (frames * outRate_ + inRate_ - 1) / inRate_;
}

const float* SpanReader::frame(std::int64_t index) const {
    return window_.data() + (index - windowStart_) * inChannels_;
}

bool SpanReader::load(std::int64_t first, std::int64_t last) {
    if (first > windowStart_) {
        const std::int64_t kept = std::max<std::int64_t>(windowEnd_ - first, 0);
        if (kept > 0)
            std::memmove(window_.data(), frame(first), static_cast<std::size_t>(kept * inChannels_) * sizeof(float));
        if (windowEnd_ < first) {
            // Going down in rate skips frames between reads.
            if (!file_.seek(spanStart_ + first)) {
                cutSpanAt(windowEnd_);
                return false;
            }
        }
        windowStart_ = first;
        windowEnd_ = std::max(windowEnd_, first);
    }
    const std::int64_t wanted = last + 1 - windowEnd_;
    if (wanted <= 0) return true;
    const std::int64_t got = file_.read(window_.data() + (windowEnd_ - windowStart_) * inChannels_, wanted);
    windowEnd_ += got;
    if (got < wanted) {
        cutSpanAt(windowEnd_);
        return false;
    }
    return true;
}

int SpanReader::read(float* out, int frames) {
    int written = 0;
    while (written < frames && outDone_ < outTotal_) {
        const std::int64_t chunk =
            std::min<std::int64_t>({frames - written, periodFrames_, outTotal_ - outDone_});
        const std::int64_t k0 = outDone_;
        const std::int64_t k1 = k0 + chunk - 1;
        const std::int64_t first = k0 * inRate_ / outRate_;
        const std::int64_t last = std::min(k1 * inRate_ / outRate_ + 1, spanFrames_ - 1);
        if (!load(first, last)) continue;  // the span was cut short; the loop rechecks its end
        for (std::int64_t k = k0; k <= k1; ++k) {
            const std::int64_t position = k * inRate_;
            const std::int64_t i = position / outRate_;
            const std::int64_t remainder = position % outRate_;
            const float* a = frame(i);
            const float* b = frame(std::min(i + 1, spanFrames_ - 1));
            const float weight = static_cast<float>(remainder) / static_cast<float>(outRate_);
            float* target = out + (written + (k - k0)) * outChannels_;
            for (int c = 0; c < outChannels_; ++c) {
                const int source = std::min(c, inChannels_ - 1);
                target[c] = remainder == 0 ? a[source] : a[source] + (b[source] - a[source]) * weight;
            }
        }
        written += static_cast<int>(chunk);
        outDone_ += chunk;
    }
    return written;
}

}  // namespace audio
