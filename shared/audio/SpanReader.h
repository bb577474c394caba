#pragma once

#include "SoundFile.h"

#include <cstdint>
#include <vector>

namespace audio {

// Reads one span of a recording at a time, converted to the output's rate by linear interpolation.
// It keeps only a window of the span's frames (about one output period), so memory does not grow with the
// recording. At equal rates the output frames are the recording's frames, unchanged.
class SpanReader {
public:
    // Output at `outRate` frames a second with `outChannels` channels (mono is repeated on every channel, extra
    // channels of the recording are left out). `periodFrames` is the usual size of one read.
    SpanReader(SoundFile& file, int outRate, int outChannels, int periodFrames);

    // First frame of a position in milliseconds: ms * rate / 1000, remainder dropped.
    static std::int64_t frameAt(std::int64_t ms, int rate);

    // Starts the span of frames [frameAt(fromMs), frameAt(toMs)), cut to the recording's end; an empty span ends
    // at once.
    void start(std::int64_t fromMs, std::int64_t toMs);
    // Ends the current span.
    void finish();
    // Writes up to `frames` output frames; fewer (down to none) when the span ends.
    int read(float* out, int frames);
    bool finished() const { return outDone_ >= outTotal_; }

    int outRate() const { return outRate_; }
    int outChannels() const { return outChannels_; }

private:
    // Makes the window hold the span's frames [first, last]. False when the recording ended early; the span is
    // then cut to what could be read.
    bool load(std::int64_t first, std::int64_t last);
    void cutSpanAt(std::int64_t frames);
    const float* frame(std::int64_t index) const;

    SoundFile& file_;
    int inRate_;
    int outRate_;
    int inChannels_;
    int outChannels_;
    int periodFrames_;
    std::vector<float> window_;

    std::int64_t spanStart_ = 0;   // recording frame where the span begins
    std::int64_t spanFrames_ = 0;  // recording frames in the span
    std::int64_t outTotal_ = 0;    // output frames of the span
    std::int64_t outDone_ = 0;     // output frames already read
    std::int64_t windowStart_ = 0; // span frame held at window_[0]
    std::int64_t windowEnd_ = 0;   // span frame after the last one held; the file's read position
};

}  // namespace audio
