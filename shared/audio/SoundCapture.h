#pragma once

#include <vector>

namespace audio {

// The default microphone, recording mono samples in [-1, 1] at the device's own rate for as long as it is open.
// Unlike the wave input of the input meter, which keeps only two short 8-bit buffers for their peak, a capture
// keeps every sample until it is taken, so that a whole spoken row can be stored.
class SoundCapture {
public:
    virtual ~SoundCapture() = default;

    // Opens the device and starts recording. False when there is no device to record from.
    virtual bool open() = 0;
    // Rate of the samples that take() returns; meaningful once open() has succeeded.
    virtual int sampleRate() const = 0;
    // The samples recorded since open() or the previous take().
    virtual std::vector<float> take() = 0;
    // Stops recording and releases the device, dropping what was not taken; harmless when it is not open.
    virtual void close() = 0;
};

}  // namespace audio
