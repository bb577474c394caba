#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

// Listens to the monitor of PulseAudio's default sink and places each sample heard in time, from the server's
// timing information: a sample read now with a record latency L left the sink L ago. Times are on the steady
// clock, which is the monotonic clock PulseAudio times with.
class SinkMonitor {
public:
    using Clock = std::chrono::steady_clock;

    // Throws std::runtime_error when no server answers.
    SinkMonitor();
    ~SinkMonitor();
    SinkMonitor(const SinkMonitor&) = delete;
    SinkMonitor& operator=(const SinkMonitor&) = delete;

    // From now on the first sound heard is kept, for awaitSound().
    void arm();
    // When the first sample louder than the threshold left the sink since arm(); nothing after the timeout.
    std::optional<Clock::time_point> awaitSound(std::chrono::milliseconds timeout);
    // Waits until the sink has been silent for `quiet`; false after the timeout.
    bool awaitSilence(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);
    // Streams playing on any sink now.
    int sinkInputs();

    int rate() const { return rate_; }
    const std::string& sinkName() const { return sinkName_; }

private:
    // Ends the connection and the main loop.
    void release();
    static void onRead(pa_stream* stream, std::size_t bytes, void* monitor);
    void read(pa_stream* stream);
    // Runs `start` on the main loop's thread and waits until the operation it returns is done.
    template <typename Start>
    void runOperation(Start start);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::string sinkName_;
    int rate_ = 0;

    std::mutex mutex_;
    std::condition_variable heard_;
    bool armed_ = false;
    bool timed_ = false;  // the server's timing information has come
    std::optional<Clock::time_point> onset_;
    Clock::time_point lastSound_{};
    Clock::time_point lastRead_{};
};
