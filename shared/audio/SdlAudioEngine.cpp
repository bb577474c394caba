#include "SdlAudioEngine.h"

#include <SDL.h>

#include <algorithm>

namespace audio {

SdlAudioEngine::SdlAudioEngine() : SdlAudioEngine(Options{}) {}

SdlAudioEngine::SdlAudioEngine(Options options) : options_(options) {
    // The window toolkit owns the process's signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    audioReady_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SdlAudioEngine::~SdlAudioEngine() {
    close();
    if (audioReady_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioEngine::open(const std::string& path) {
    close();
    file_ = SoundFile::open(path);
    if (!file_) return false;
    {
        std::lock_guard lock(mutex_);
        state_ = State::Stopped;
        progress_ = {};
    }
    openDevice();
    return true;
}

void SdlAudioEngine::openDevice() {
    lastOpenAttempt_ = std::chrono::steady_clock::now();
    // A driver whose sound server went away may stay tied to the old connection: start the audio subsystem afresh.
    // SDL counts its users, so while another part of the program holds it this only gives our share back and takes
    // it again, and the device is opened on the running driver. A running driver that merely found no device is
    // asked again as it is, which costs far less. Without a sound server at start-up no driver came up at all; one
    // may have come since.
    if (driverStale_ && audioReady_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioReady_ = false;
    }
    if (!audioReady_) audioReady_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!audioReady_) return;
    SDL_AudioSpec wanted{};
    wanted.freq = options_.deviceRate > 0 ? options_.deviceRate : file_->rate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(std::min(file_->channels(), 2));
    wanted.samples = static_cast<Uint16>(options_.periodFrames > 0 ? options_.periodFrames
                                         : wanted.freq <= 24000    ? 256
                                                                   : 512);
    wanted.callback = &SdlAudioEngine::audioCallback;
    wanted.userdata = this;
    // Without a rate of its own the engine takes the device's native rate and converts the recording itself.
    const int allowed =
        SDL_AUDIO_ALLOW_SAMPLES_CHANGE | (options_.deviceRate > 0 ? 0 : SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, allowed);
    if (device == 0) return;
    {
        std::lock_guard lock(mutex_);
        reader_ = std::make_unique<SpanReader>(*file_, obtained.freq, obtained.channels, obtained.samples);
    }
    device_ = device;
    driverStale_ = false;
    SDL_PauseAudioDevice(device_, 0);
}

bool SdlAudioEngine::deviceLost() const {
    // The device is never paused once open, so a stopped device is one that SDL has given up on.
    return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
}

void SdlAudioEngine::closeDevice() {
    if (deviceLost()) driverStale_ = true;
    // Closing the device waits for the audio thread, which may be waiting for the mutex: never hold it here.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    std::lock_guard lock(mutex_);
    reader_.reset();
}

void SdlAudioEngine::reviveDevice() {
    if (device_ != 0 && !deviceLost()) return;
    if (std::chrono::steady_clock::now() - lastOpenAttempt_ < options_.reopenInterval) return;
    if (device_ != 0) {
        closeDevice();
        std::lock_guard lock(mutex_);
        state_ = State::Stopped;
    }
    openDevice();
}

void SdlAudioEngine::play(int fromMs, int toMs) {
    if (fromMs >= toMs) return;
    if (file_) reviveDevice();
    std::lock_guard lock(mutex_);
    if (!reader_) return;
    reader_->start(fromMs, toMs);
    state_ = reader_->finished() ? State::Stopped : State::Playing;
    spanHeard_ = false;
}

void SdlAudioEngine::stop() {
    std::lock_guard lock(mutex_);
    if (!reader_) return;
    reader_->finish();
    state_ = State::Stopped;
}

void SdlAudioEngine::pause() {
    std::lock_guard lock(mutex_);
    if (state_ == State::Playing)
        state_ = State::Paused;
    else if (state_ == State::Paused)
        state_ = State::Playing;
}

void SdlAudioEngine::close() {
    closeDevice();
    {
        std::lock_guard lock(mutex_);
        state_ = State::Closed;
    }
    file_.reset();
}

SdlAudioEngine::State SdlAudioEngine::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

SdlAudioEngine::Progress SdlAudioEngine::progress() const {
    std::lock_guard lock(mutex_);
    return progress_;
}

int SdlAudioEngine::deviceRate() const {
    std::lock_guard lock(mutex_);
    return reader_ ? reader_->outRate() : 0;
}

void SdlAudioEngine::audioCallback(void* engine, unsigned char* stream, int bytes) {
    auto* self = static_cast<SdlAudioEngine*>(engine);
    std::lock_guard lock(self->mutex_);
    const int channels = self->reader_ ? self->reader_->outChannels() : 1;
    self->fill(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)) / channels);
}

void SdlAudioEngine::fill(float* out, int frames) {
    ++progress_.periods;
    int written = 0;
    if (state_ == State::Playing) {
        written = reader_->read(out, frames);
        if (written > 0 && !spanHeard_) {
            spanHeard_ = true;
            ++progress_.spansStarted;
            progress_.lastSpanStart = std::chrono::steady_clock::now();
        }
        if (reader_->finished()) state_ = State::Stopped;
    }
    const int channels = reader_ ? reader_->outChannels() : 1;
    std::fill(out + written * channels, out + frames * channels, 0.0f);
}

}  // namespace audio
