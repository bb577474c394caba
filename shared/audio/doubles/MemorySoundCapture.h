#pragma once

#include "SoundCapture.h"

#include <vector>

namespace audio {

// Test double of the capture: plays back samples a test feeds it, at a rate the test chooses, and can be missing.
class MemorySoundCapture : public SoundCapture {
public:
    explicit MemorySoundCapture(int sampleRate = 16000) : rate_(sampleRate) {}

    bool open() override;
    int sampleRate() const override { return rate_; }
    std::vector<float> take() override;
    void close() override;

    // As if no microphone were plugged in: every open() fails.
    void setMissing(bool missing) { missing_ = missing; }
    // As if the device had recorded these samples; kept only while it is open.
    void hear(const std::vector<float>& samples);

    bool recording() const { return recording_; }
    int openCalls() const { return openCalls_; }

private:
    int rate_;
    bool missing_ = false;
    bool recording_ = false;
    int openCalls_ = 0;
    std::vector<float> store_;
};

}  // namespace audio
