#pragma once

#include "AudioEngine.h"
#include "SoundFile.h"
#include "SpanReader.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace audio {

// The clip player's real engine: reads the open recording by seeking with libsndfile and plays spans on an SDL2
// audio device. The device stays open, playing silence between spans, while a recording is open, so a span
// starts within one device period. Without an audio device everything works and nothing is heard.
//
// A device can go away while the program runs (the sound server ends or restarts) or be missing from the start.
// Each "play" then makes one new attempt to open it, at most once per `reopenInterval`, so speech comes back at
// the next clip once a device is there again, and a machine without sound pays almost nothing per clip.
//
// The public methods belong to one thread (the window's); the device's callback runs on SDL's audio thread and
// shares the span state with them under a mutex.
class SdlAudioEngine : public AudioEngine {
public:
    struct Options {
        int deviceRate = 0;    // frames a second asked of the device; 0: the recording's own rate
        int periodFrames = 0;  // frames per device period; 0: 256 up to 24 kHz, 512 above
        std::chrono::milliseconds reopenInterval{500};  // least time between two attempts to open a device
    };

    enum class State { Closed, Stopped, Playing, Paused };

    // What the audio thread has done since the recording was opened.
    struct Progress {
        std::uint64_t periods = 0;       // device periods filled, with sound or silence
        std::uint64_t spansStarted = 0;  // spans whose first frame has been handed to the device
        std::chrono::steady_clock::time_point lastSpanStart{};  // when the latest of those was handed over
    };

    SdlAudioEngine();
    explicit SdlAudioEngine(Options options);
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    bool open(const std::string& path) override;
    void play(int fromMs, int toMs) override;
    void stop() override;
    void pause() override;
    void close() override;

    State state() const;
    Progress progress() const;
    bool hasDevice() const { return device_ != 0; }
    // True when the open device has stopped working: the sound server went away or the device was removed.
    bool deviceLost() const;
    // Frames a second of the open device; 0 without one.
    int deviceRate() const;

private:
    static void audioCallback(void* engine, unsigned char* stream, int bytes);
    void fill(float* out, int frames);
    void openDevice();
    void closeDevice();
    void reviveDevice();

    Options options_;
    bool audioReady_ = false;   // we hold a share of SDL's audio subsystem
    bool driverStale_ = false;  // a device was lost and none has been opened since
    std::uint32_t device_ = 0;
    std::chrono::steady_clock::time_point lastOpenAttempt_{};
    std::unique_ptr<SoundFile> file_;

    mutable std::mutex mutex_;  // guards everything below, shared with the audio thread
    std::unique_ptr<SpanReader> reader_;
    State state_ = State::Closed;
    bool spanHeard_ = false;
    Progress progress_;
};

}  // namespace audio
