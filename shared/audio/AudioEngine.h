#pragma once

#include <cstdint>
#include <string>

namespace audio {

// Plays millisecond spans of one open recording, asynchronously.
class AudioEngine {
public:
    // No engine plays more of one span than this: a damaged or mistaken end would otherwise ask for gigabytes.
    static constexpr std::int64_t kLongestSpanMs = 60'000;

    virtual ~AudioEngine() = default;

    // Opens a recording, closing any open one first. False when it cannot be read; the engine then stays closed.
    virtual bool open(const std::string& path) = 0;
    // Starts the span [fromMs, toMs] and returns at once; a span already playing is replaced at once.
    virtual void play(int fromMs, int toMs) = 0;
    // Halts playback; the recording stays open.
    virtual void stop() = 0;
    // Pauses a span that is playing; a second pause resumes it.
    virtual void pause() = 0;
    // Closes the recording; harmless when nothing is open.
    virtual void close() = 0;
};

}  // namespace audio
