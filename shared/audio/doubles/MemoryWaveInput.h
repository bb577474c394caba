#pragma once

#include "WaveInput.h"

namespace audio {

// Test double of the wave input: counts the calls made on it, fails opens on request, reports a settable peak.
class MemoryWaveInput : public WaveInput {
public:
    bool open() override;
    int requeue() override;
    int peak() const override { return peak_; }
    void close() override;

    // The next `count` opens fail.
    void failOpens(int count) { failingOpens_ = count; }
    // The peak the next requeue() makes current, as if a buffer with that peak had finished.
    void finishBuffer(int peak);

    bool recording() const { return recording_; }
    int openCalls() const { return openCalls_; }
    int requeueCalls() const { return requeueCalls_; }
    int closeCalls() const { return closeCalls_; }

private:
    bool recording_ = false;
    int failingOpens_ = 0;
    int finishedBuffers_ = 0;
    int finishedPeak_ = 0;
    int peak_ = 0;
    int openCalls_ = 0;
    int requeueCalls_ = 0;
    int closeCalls_ = 0;
};

}  // namespace audio
