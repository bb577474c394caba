#pragma once

#include "WaveInput.h"

#include <SDL.h>

#include <array>
#include <cstdint>

namespace audio {

// Wave input on SDL2's default capture device. SDL's audio thread fills the two buffers; the owner's thread
// queues finished ones again and reads their peak, both under the device lock.
class SdlWaveInput : public WaveInput {
public:
    SdlWaveInput() = default;
    ~SdlWaveInput() override;
    SdlWaveInput(const SdlWaveInput&) = delete;
    SdlWaveInput& operator=(const SdlWaveInput&) = delete;

    bool open() override;
    int requeue() override;
    int peak() const override { return peak_; }
    void close() override;
    // How many buffers are full and wait to be queued again.
    int finishedBuffers() const;

private:
    struct Buffer {
        std::array<std::uint8_t, kBufferBytes> data{};
        int filled = 0;
        bool done = false;
        std::uint64_t finishedAs = 0;  // order in which buffers finished, to find the latest
    };

    static void captured(void* self, Uint8* stream, int length);
    void store(const Uint8* stream, int length);

    SDL_AudioDeviceID device_ = 0;
    std::array<Buffer, kBufferCount> buffers_;
    int current_ = 0;
    std::uint64_t finishedCount_ = 0;
    int peak_ = 0;
};

}  // namespace audio
