#pragma once

#include "AudioEngine.h"
#include "SoundFile.h"

#include <cstdint>
#include <vector>

namespace audio {

// Reads spans of a recording whole, converted to the output's rate by linear interpolation, so that playing one
// is only copying. Memory follows the span, never the recording. At equal rates the output frames are the
// recording's frames, unchanged.
class SpanReader {
public:
    // Spans longer than an engine plays are cut to that length.
    static constexpr std::int64_t kLongestSpanMs = AudioEngine::kLongestSpanMs;

    // Output at `outRate` frames a second with `outChannels` channels (mono is repeated on every channel, extra
    // channels of the recording are left out).
    SpanReader(SoundFile& file, int outRate, int outChannels);

    // First frame of a position in milliseconds: ms * rate / 1000, remainder dropped.
    static std::int64_t frameAt(std::int64_t ms, int rate);

    // The interleaved output samples of the recording's frames [frameAt(fromMs), frameAt(toMs)), cut to the
    // recording's end (or to where reading it fails) and to kLongestSpanMs; empty for an empty span.
    std::vector<float> read(std::int64_t fromMs, std::int64_t toMs);

    int outRate() const { return outRate_; }
    int outChannels() const { return outChannels_; }

private:
    static constexpr std::int64_t kChunkFrames = 4096;

    SoundFile& file_;
    int inRate_;
    int outRate_;
    int inChannels_;
    int outChannels_;
};

}  // namespace audio
