#include "SdlAudioEngine.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace audio {

namespace {

using Clock = std::chrono::steady_clock;

// Frames per period when none is asked for: the power of two nearest to 2.7 ms, at least 32. A span waits on
// average half a period for the device to take it.
int periodFor(int rate) {
    const double frames = rate * 0.0027;
    int period = 32;
    while (period * 2 <= frames || (period * 2 - frames) < (frames - period)) period *= 2;
    return period;
}

// The default output's own rate, when the driver knows it; 0 otherwise.
int nativeRate() {
    char* name = nullptr;
    SDL_AudioSpec spec{};
    if (SDL_GetDefaultAudioInfo(&name, &spec, 0) != 0) return 0;
    SDL_free(name);
    return spec.freq;
}

}  // namespace

SdlAudioEngine::SdlAudioEngine() : SdlAudioEngine(Options{}) {}

SdlAudioEngine::SdlAudioEngine(Options options) : options_(options), reopening_(options.reopenInterval) {
    // The window toolkit owns the process's signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The audio subsystem comes up with the first device: on a sound server it connects and lists the devices,
    // which a program's start need not wait for.
    watcher_ = std::thread(&SdlAudioEngine::watchIdle, this);
}

SdlAudioEngine::~SdlAudioEngine() {
    {
        std::lock_guard deviceLock(deviceMutex_);
        quitting_ = true;
    }
    idleWake_.notify_all();
    watcher_.join();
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
    std::lock_guard deviceLock(deviceMutex_);
    openDevice();
    return true;
}

void SdlAudioEngine::openDevice() {
    reopening_.attempted();
    letGo_ = false;
    // A driver whose sound server went away may stay tied to the old connection: start the audio subsystem afresh.
    // SDL counts its users, so while another part of the program holds it this only gives our share back and takes
    // it again, and the device is opened on the running driver. A running driver that merely found no device is
    // asked again as it is, which costs far less. The first device of an engine starts the subsystem here, and so
    // does the next attempt after no driver came up for want of a sound server.
    if (driverStale_ && audioReady_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioReady_ = false;
    }
    if (!audioReady_) audioReady_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!audioReady_) return;
    // At the device's own rate nothing converts the samples again after the reader, and the sound server adds no
    // resampler's delay.
    int rate = options_.deviceRate > 0 ? options_.deviceRate : nativeRate();
    if (rate <= 0) rate = file_->rate();
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(std::min(file_->channels(), 2));
    wanted.samples = static_cast<Uint16>(options_.periodFrames > 0 ? options_.periodFrames : periodFor(rate));
    wanted.callback = &SdlAudioEngine::audioCallback;
    wanted.userdata = this;
    const int allowed =
        SDL_AUDIO_ALLOW_SAMPLES_CHANGE | (options_.deviceRate > 0 ? 0 : SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, allowed);
    if (device == 0) return;
    if (!reader_ || reader_->outRate() != obtained.freq || reader_->outChannels() != obtained.channels)
        reader_ = std::make_unique<SpanReader>(*file_, obtained.freq, obtained.channels);
    {
        std::lock_guard lock(mutex_);
        callbackRate_ = obtained.freq;
        callbackChannels_ = obtained.channels;
        lastBusy_ = Clock::now();
    }
    device_ = device;
    deviceRate_ = obtained.freq;
    devicePeriod_ = obtained.samples;
    driverStale_ = false;
    SDL_PauseAudioDevice(device_, 0);
    idleWake_.notify_all();
}

bool SdlAudioEngine::lost() const {
    // The device is never paused once open, so a stopped device is one that SDL has given up on.
    return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED;
}

void SdlAudioEngine::closeDevice() {
    if (lost()) driverStale_ = true;
    // Closing the device waits for the audio thread, which takes only the span's mutex: never hold that here.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    deviceRate_ = devicePeriod_ = 0;
    // A span cut off by a lost device does not go on from the middle on the next one; a paused span waits.
    std::lock_guard lock(mutex_);
    if (state_ == State::Playing) state_ = State::Stopped;
}

bool SdlAudioEngine::ensureDevice() {
    if (device_ != 0 && !lost()) return true;
    // A device let go for being idle comes back at once; a lost or missing one at most once per interval.
    if (!letGo_ && !reopening_.due()) return false;
    if (device_ != 0) closeDevice();
    openDevice();
    return device_ != 0;
}

void SdlAudioEngine::play(int fromMs, int toMs) {
    if (fromMs >= toMs || !file_) return;
    // The device lock is held until the span is in place, so that the watcher cannot let the device go between.
    std::lock_guard deviceLock(deviceMutex_);
    std::unique_ptr<Span> replaced;
    if (!ensureDevice()) {
        std::lock_guard lock(mutex_);
        state_ = State::Stopped;
        replaced = std::move(span_);
        return;
    }
    auto span = std::make_unique<Span>(Span{reader_->read(fromMs, toMs), deviceRate_, reader_->outChannels()});
    {
        std::lock_guard lock(mutex_);
        replaced = std::exchange(span_, std::move(span));
        position_ = 0;
        state_ = span_->samples.empty() ? State::Stopped : State::Playing;
        spanHeard_ = false;
        lastBusy_ = Clock::now();
    }
    // The replaced span is freed here, outside the callback's lock.
}

void SdlAudioEngine::stop() {
    std::unique_ptr<Span> stopped;
    std::lock_guard lock(mutex_);
    if (state_ == State::Closed) return;
    state_ = State::Stopped;
    stopped = std::move(span_);
}

void SdlAudioEngine::pause() {
    std::lock_guard deviceLock(deviceMutex_);
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Playing) {
            state_ = State::Paused;
            return;
        }
        if (state_ != State::Paused) return;
    }
    // Resuming: the device may have been let go while the span waited.
    if (!ensureDevice()) return;
    std::lock_guard lock(mutex_);
    state_ = State::Playing;
    lastBusy_ = Clock::now();
}

void SdlAudioEngine::close() {
    {
        std::lock_guard deviceLock(deviceMutex_);
        closeDevice();
        letGo_ = false;
    }
    std::unique_ptr<Span> closed;
    {
        std::lock_guard lock(mutex_);
        state_ = State::Closed;
        closed = std::move(span_);
    }
    reader_.reset();
    file_.reset();
}

void SdlAudioEngine::watchIdle() {
    std::unique_lock deviceLock(deviceMutex_);
    while (!quitting_) {
        if (device_ == 0) {
            idleWake_.wait(deviceLock);
            continue;
        }
        Clock::time_point due;
        {
            std::lock_guard lock(mutex_);
            due = state_ == State::Playing ? Clock::now() + options_.idleAfter : lastBusy_ + options_.idleAfter;
        }
        if (Clock::now() < due) {
            idleWake_.wait_until(deviceLock, due);
            continue;
        }
        // A lost device is closed too, but the next attempt to open one keeps its interval.
        const bool wasLost = lost();
        closeDevice();
        letGo_ = !wasLost;
    }
}

SdlAudioEngine::State SdlAudioEngine::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

SdlAudioEngine::Progress SdlAudioEngine::progress() const {
    std::lock_guard lock(mutex_);
    return progress_;
}

bool SdlAudioEngine::hasDevice() const {
    std::lock_guard deviceLock(deviceMutex_);
    return device_ != 0;
}

bool SdlAudioEngine::deviceLost() const {
    std::lock_guard deviceLock(deviceMutex_);
    return lost();
}

int SdlAudioEngine::deviceRate() const {
    std::lock_guard deviceLock(deviceMutex_);
    return deviceRate_;
}

int SdlAudioEngine::devicePeriod() const {
    std::lock_guard deviceLock(deviceMutex_);
    return devicePeriod_;
}

void SdlAudioEngine::audioCallback(void* engine, unsigned char* stream, int bytes) {
    static_cast<SdlAudioEngine*>(engine)->fill(reinterpret_cast<float*>(stream),
                                                bytes / static_cast<int>(sizeof(float)));
}

void SdlAudioEngine::fill(float* out, int samples) {
    std::lock_guard lock(mutex_);
    ++progress_.periods;
    std::size_t written = 0;
    if (state_ == State::Playing && span_) {
        // A span read for a device of another format (one opened again while the span waited) is dropped.
        if (span_->rate == callbackRate_ && span_->channels == callbackChannels_) {
            written = std::min(static_cast<std::size_t>(samples), span_->samples.size() - position_);
            std::copy_n(span_->samples.data() + position_, written, out);
            position_ += written;
        }
        const auto now = Clock::now();
        if (written > 0 && !spanHeard_) {
            spanHeard_ = true;
            ++progress_.spansStarted;
            progress_.lastSpanStart = now;
        }
        if (position_ >= span_->samples.size() || written == 0) state_ = State::Stopped;
        lastBusy_ = now;
    }
    std::fill(out + written, out + samples, 0.0f);
}

}  // namespace audio
