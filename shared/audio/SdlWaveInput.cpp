#include "SdlWaveInput.h"

#include <algorithm>
#include <cstdlib>

namespace audio {

namespace {

int peakOf(const std::uint8_t* samples, int count) {
    int peak = 0;
    for (int i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(samples[i]) - 128));
    return peak;
}

}  // namespace

SdlWaveInput::~SdlWaveInput() { close(); }

bool SdlWaveInput::open() {
    wanted_ = true;
    if (device_ != 0)
        return true;
    if (failed_ && !reopening_.due())
        return false;
    reopening_.attempted();
    failed_ = !openDevice();
    return !failed_;
}

// Each device holds its own share of SDL's audio subsystem, so a driver whose sound server went away starts afresh
// with the next device when nothing else in the program holds it.
bool SdlWaveInput::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    for (Buffer& buffer : buffers_)
        buffer = Buffer{};
    current_ = 0;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_U8;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = &SdlWaveInput::captured;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 1, &wanted, &obtained, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

int SdlWaveInput::requeue() {
    // The device is never paused once open, so a stopped device is one that SDL has given up on.
    if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
        closeDevice();
        failed_ = true;
    }
    if (device_ == 0 && (!wanted_ || !open()))
        return 0;
    SDL_LockAudioDevice(device_);
    int finished = 0;
    const Buffer* latest = nullptr;
    for (Buffer& buffer : buffers_) {
        if (!buffer.done)
            continue;
        if (latest == nullptr || buffer.finishedAs > latest->finishedAs)
            latest = &buffer;
        ++finished;
    }
    if (latest != nullptr)
        peak_ = peakOf(latest->data.data(), kBufferBytes);
    for (Buffer& buffer : buffers_) {
        if (buffer.done) {
            buffer.done = false;
            buffer.filled = 0;
        }
    }
    SDL_UnlockAudioDevice(device_);
    return finished;
}

int SdlWaveInput::finishedBuffers() const {
    if (device_ == 0)
        return 0;
    SDL_LockAudioDevice(device_);
    const int finished = int(std::count_if(buffers_.begin(), buffers_.end(), [](const Buffer& b) { return b.done; }));
    SDL_UnlockAudioDevice(device_);
    return finished;
}

void SdlWaveInput::close() {
    wanted_ = false;
    failed_ = false;
    closeDevice();
}

void SdlWaveInput::closeDevice() {
    if (device_ == 0)
        return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlWaveInput::captured(void* self, Uint8* stream, int length) {
    static_cast<SdlWaveInput*>(self)->store(stream, length);
}

// Runs on SDL's audio thread with the device locked.
void SdlWaveInput::store(const Uint8* stream, int length) {
    while (length > 0) {
        Buffer* buffer = &buffers_[current_];
        if (buffer->done) {
            buffer = &buffers_[1 - current_];
            if (buffer->done)
                return;  // both buffers wait to be queued again: this sound is dropped
            current_ = 1 - current_;
        }
        const int room = kBufferBytes - buffer->filled;
        const int taken = std::min(room, length);
        std::copy_n(stream, taken, buffer->data.begin() + buffer->filled);
        buffer->filled += taken;
        stream += taken;
        length -= taken;
        if (buffer->filled == kBufferBytes) {
            buffer->done = true;
            buffer->finishedAs = ++finishedCount_;
            current_ = 1 - current_;
        }
    }
}

}  // namespace audio
