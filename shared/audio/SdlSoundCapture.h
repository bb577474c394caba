#pragma once

#include "SoundCapture.h"

#include <SDL.h>

#include <vector>

namespace audio {

// Capture from SDL2's default recording device, as 32-bit float mono at the rate the device prefers (SDL is left
// to pick it, so no second resampler stands between the device and ours). SDL's audio thread appends to a store
// that take() empties, both under the device lock.
class SdlSoundCapture : public SoundCapture {
public:
    // The rate asked for; a device that prefers another keeps its own.
    static constexpr int kWantedRate = 16000;

    SdlSoundCapture() = default;
    ~SdlSoundCapture() override;
    SdlSoundCapture(const SdlSoundCapture&) = delete;
    SdlSoundCapture& operator=(const SdlSoundCapture&) = delete;

    bool open() override;
    int sampleRate() const override { return rate_; }
    std::vector<float> take() override;
    void close() override;

private:
    static void captured(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID device_ = 0;
    int rate_ = 0;
    std::vector<float> store_;
};

}  // namespace audio
