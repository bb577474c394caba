/*
 * Simulates buffer completion: finishBuffer counts finished buffers up to kBufferCount and records
 * the latest peak; requeue() returns that count, resets it, and only then makes the latest peak
 * visible through peak().
 */
#include "MemoryWaveInput.h"

namespace audio {

bool MemoryWaveInput::open() {
    ++openCalls_;
    if (failingOpens_ > 0) {
        --failingOpens_;
        return false;
    }
    recording_ = true;
    return true;
}

int MemoryWaveInput::requeue() {
    ++requeueCalls_;
    const int finished = finishedBuffers_;
    if (finished > 0)
        peak_ = finishedPeak_;
    finishedBuffers_ = 0;
    return finished;
}

void MemoryWaveInput::close() {
    ++closeCalls_;
    recording_ = false;
}

void MemoryWaveInput::finishBuffer(int peak) {
    if (finishedBuffers_ < kBufferCount)
        ++finishedBuffers_;
    finishedPeak_ = peak;
}

}  // namespace audio
