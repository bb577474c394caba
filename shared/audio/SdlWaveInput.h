#pragma once

#include "ReopenThrottle.h"
#include "WaveInput.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <utility>

namespace audio {

// Wave input on SDL2's default capture device. SDL's audio thread fills the two buffers; the owner's thread
// queues finished ones again and reads their peak, both under the device lock.
//
// The device can go away while it records (the sound server ends or restarts) or be missing when asked for. A
// lost device is noticed at the next requeue(), which then closes it and opens one again; a failed or lost device
// gets a new attempt at most once per `ReopenThrottle::kInterval`, from open() or from requeue() while the input is wanted
// (opened and not closed since). Recording then starts over with both buffers empty.
class SdlWaveInput : public WaveInput {
public:
    // `now` is where the reopening interval reads the time: the steady clock unless a test moves its own.
    explicit SdlWaveInput(TimeSource now = {}) : reopening_(ReopenThrottle::kInterval, std::move(now)) {}
    ~SdlWaveInput() override;
    SdlWaveInput(const SdlWaveInput&) = delete;
    SdlWaveInput& operator=(const SdlWaveInput&) = delete;

    bool open() override;
    int requeue() override;
    int peak() const override { return peak_; }
    void close() override;
    // How many buffers are full and wait to be queued again.
    int finishedBuffers() const;
    // True while a device records.
    bool recording() const { return device_ != 0; }

private:
    struct Buffer {
        std::array<std::uint8_t, kBufferBytes> data{};
        int filled = 0;
        bool done = false;
        std::uint64_t finishedAs = 0;  // order in which buffers finished, to find the latest
    };

    bool openDevice();
    void closeDevice();
    static void captured(void* self, Uint8* stream, int length);
    void store(const Uint8* stream, int length);

    SDL_AudioDeviceID device_ = 0;
    std::array<Buffer, kBufferCount> buffers_;
    int current_ = 0;
    std::uint64_t finishedCount_ = 0;
    int peak_ = 0;
    bool wanted_ = false;  // opened by the owner and not closed since
    bool failed_ = false;  // the last attempt failed or the device was lost: the next one waits for its interval
    ReopenThrottle reopening_;
};

}  // namespace audio
