#pragma once

namespace audio {

// Wave-input device 0, recording 8000 Hz, unsigned 8-bit, mono into two buffers of 8192 bytes. A buffer that is
// full stays finished, and newer sound is dropped, until it is queued again.
class WaveInput {
public:
    static constexpr int kSampleRate = 8000;
    static constexpr int kBufferBytes = 8192;
    static constexpr int kBufferCount = 2;
    // Largest distance of an 8-bit sample from silence (128).
    static constexpr int kPeakMax = 128;

    virtual ~WaveInput() = default;

    // Opens the device, queues both buffers and starts recording. False when the device cannot be opened.
    virtual bool open() = 0;
    // Queues every finished buffer again; returns how many there were.
    virtual int requeue() = 0;
    // Peak of the buffer that finished last before the latest requeue(), 0 to kPeakMax; 0 before any.
    virtual int peak() const = 0;
    // Stops recording and releases the device; harmless when it is not open.
    virtual void close() = 0;
};

}  // namespace audio
