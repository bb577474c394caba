#pragma once

#include "AudioEngine.h"
#include "ReopenThrottle.h"
#include "SoundFile.h"
#include "SpanReader.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace audio {

// The clip player's real engine: plays spans of the open recording on an SDL2 audio device at the device's own
// rate, with short periods. "play" reads the whole span with libsndfile, converted to the device's rate, before it
// hands it over, so the device's callback only copies samples and never waits on the disk. While clips follow
// each other the device stays open, playing silence between them, so a span starts within one short period; after
// `idleAfter` with nothing playing the device is let go (the sound server sees no stream and the sound card may
// sleep), and the next "play" opens it again. Without an audio device everything works and nothing is heard.
//
// A device can go away while the program runs (the sound server ends or restarts) or be missing from the start.
// Each "play" then makes one new attempt to open it, at most once per `reopenInterval`, so speech comes back at
// the next clip once a device is there again, and a machine without sound pays almost nothing per clip.
//
// The public methods belong to one thread (the window's). The device's callback runs on SDL's audio thread and
// shares the playing span with them under a mutex that either side holds only to swap a pointer or to copy one
// period. A watcher thread of the engine lets the idle device go; it shares the device with the public methods
// under a second mutex, which the callback never takes.
class SdlAudioEngine : public AudioEngine {
public:
    struct Options {
        int deviceRate = 0;    // frames a second asked of the device; 0: the device's own rate, when the driver
                               // tells it, else the recording's
        int periodFrames = 0;  // frames per device period; 0: the power of two nearest to 2.7 ms, at least 32
        std::chrono::milliseconds reopenInterval{500};  // least time between two attempts to open a device
        std::chrono::milliseconds idleAfter{3000};      // the device is let go after this long with nothing playing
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
    bool hasDevice() const;
    // True when the open device has stopped working: the sound server went away or the device was removed.
    bool deviceLost() const;
    // Frames a second of the open device; 0 without one.
    int deviceRate() const;
    // Frames per period of the open device; 0 without one.
    int devicePeriod() const;

private:
    // A span as the device takes it: interleaved samples at the device's rate and channel count.
    struct Span {
        std::vector<float> samples;
        int rate = 0;
        int channels = 0;
    };

    static void audioCallback(void* engine, unsigned char* stream, int bytes);
    void fill(float* out, int samples);
    // The following four run with the device mutex held by their caller.
    // True with a working device, opened again first when it was let go, or lost or missing and an attempt is due.
    bool ensureDevice();
    void openDevice();
    void closeDevice();
    bool lost() const;
    // The watcher thread's loop: closes the device once nothing has played on it for `idleAfter`.
    void watchIdle();

    Options options_;
    std::unique_ptr<SoundFile> file_;     // window thread only
    std::unique_ptr<SpanReader> reader_;  // window thread only; made for the device last opened

    mutable std::mutex deviceMutex_;  // guards the members down to the watcher's
    bool audioReady_ = false;         // we hold a share of SDL's audio subsystem
    bool driverStale_ = false;        // a device was lost and none has been opened since
    bool letGo_ = false;              // the device was closed for being idle, not lost
    std::uint32_t device_ = 0;
    int deviceRate_ = 0;
    int deviceChannels_ = 0;
    int devicePeriod_ = 0;
    ReopenThrottle reopening_;
    bool quitting_ = false;
    std::condition_variable idleWake_;
    std::thread watcher_;

    mutable std::mutex mutex_;  // guards everything below, shared with the audio thread
    std::unique_ptr<Span> span_;
    std::size_t position_ = 0;  // next sample of the span to hand over
    int callbackRate_ = 0;      // the running device's format, as the callback must see it
    int callbackChannels_ = 0;
    State state_ = State::Closed;
    bool spanHeard_ = false;
    std::chrono::steady_clock::time_point lastBusy_{};  // latest "play" or period that carried sound
    Progress progress_;
};

}  // namespace audio
