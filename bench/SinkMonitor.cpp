/*
 * Measures when sound leaves PulseAudio's default sink by recording that sink's monitor. The
 * constructor connects, learns the sink's name and rate, records its monitor in float mono with 2
 * ms fragments, and waits for the first timing data. After that, read runs on the main loop's
 * thread and time-stamps each loud fragment. The arm, awaitSound and awaitSilence methods run on
 * other threads and share that state through mutex_. Every PulseAudio callback signals the loop so
 * that a waiting caller can check its condition again.
 */
#include "SinkMonitor.h"

#include <pulse/pulseaudio.h>

#include <cmath>
#include <stdexcept>
#include <thread>

namespace {

// A sample at least this loud counts as sound.
constexpr float kThreshold = 0.05f;

// Any PulseAudio call made off the loop's thread must hold this lock. runOperation and the
// constructor's waits rely on it.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

// Passing 0 means the signalling callback does not wait for the woken thread to accept.
void wakeLoop(pa_threaded_mainloop* loop) { pa_threaded_mainloop_signal(loop, 0); }

// What a query's callback fills in, and the loop it wakes.
template <typename Result>
struct Answer {
    pa_threaded_mainloop* loop;
    Result result{};
};

}  // namespace

template <typename Start>
void SinkMonitor::runOperation(Start start) {
    // The caller must hold the loop lock, because pa_threaded_mainloop_wait gives the lock up
    // while it sleeps. Each callback wakes it to check the state again.
    pa_operation* operation = start();
    if (!operation) throw std::runtime_error("a PulseAudio query failed");
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) pa_threaded_mainloop_wait(loop_);
    pa_operation_unref(operation);
}

SinkMonitor::SinkMonitor() {
    loop_ = pa_threaded_mainloop_new();
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "clip latency monitor");
    pa_context_set_state_callback(
        context_, [](pa_context*, void* loop) { wakeLoop(static_cast<pa_threaded_mainloop*>(loop)); }, loop_);
    // A failure here frees whatever was already made, because the destructor does not run when the
    // constructor throws.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0 ||
        pa_threaded_mainloop_start(loop_) < 0) {
        release();
        throw std::runtime_error("no PulseAudio server");
    }
    try {
        LoopLock lock(loop_);
        // Failed or terminated states throw, and the catch below releases everything.
        for (pa_context_state_t state; (state = pa_context_get_state(context_)) != PA_CONTEXT_READY;) {
            if (!PA_CONTEXT_IS_GOOD(state)) throw std::runtime_error("no PulseAudio server");
            pa_threaded_mainloop_wait(loop_);
        }
        Answer<std::string> sink{loop_};
        runOperation([&] {
            return pa_context_get_server_info(
                context_,
                [](pa_context*, const pa_server_info* info, void* answer) {
                    auto* a = static_cast<Answer<std::string>*>(answer);
                    // Without a default sink the name stays empty.
                    if (info && info->default_sink_name) a->result = info->default_sink_name;
                    wakeLoop(a->loop);
                },
                &sink);
        });
        sinkName_ = sink.result;
        Answer<int> rate{loop_};
        runOperation([&] {
            return pa_context_get_sink_info_by_name(
                context_, sinkName_.c_str(),
                [](pa_context*, const pa_sink_info* info, int last, void* answer) {
                    auto* a = static_cast<Answer<int>*>(answer);
                    // The list callback is called once more with last set and no entry, and every
                    // call wakes the waiter. A rate of 0 therefore means no sink was found.
                    if (!last && info) a->result = static_cast<int>(info->sample_spec.rate);
                    wakeLoop(a->loop);
                },
                &rate);
        });
        if (rate.result <= 0) throw std::runtime_error("PulseAudio has no default sink");
        rate_ = rate.result;

        // Short fragments, so that a sample is read soon after it left the sink; the timing information is kept
        // up to date by the server and interpolated between updates.
        const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(rate_), 1};
        stream_ = pa_stream_new(context_, "clip latency monitor", &spec, nullptr);
        pa_stream_set_state_callback(
            stream_, [](pa_stream*, void* loop) { wakeLoop(static_cast<pa_threaded_mainloop*>(loop)); }, loop_);
        pa_stream_set_read_callback(stream_, &SinkMonitor::onRead, this);
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.tlength = buffer.prebuf = buffer.minreq = static_cast<std::uint32_t>(-1);
        // At 48000 Hz, 2000 µs is 96 float samples, which is 384 bytes per fragment.
        buffer.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(2000, &spec));
        // PulseAudio names a sink's monitor source by appending ".monitor" to the sink's name.
        const std::string monitor = sinkName_ + ".monitor";
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING |
                                                          PA_STREAM_AUTO_TIMING_UPDATE);
        if (pa_stream_connect_record(stream_, monitor.c_str(), &buffer, flags) < 0)
            throw std::runtime_error("cannot record " + monitor);
        for (pa_stream_state_t state; (state = pa_stream_get_state(stream_)) != PA_STREAM_READY;) {
            if (!PA_STREAM_IS_GOOD(state)) throw std::runtime_error("cannot record " + monitor);
            pa_threaded_mainloop_wait(loop_);
        }
    } catch (...) {
        release();
        throw;
    }
    // This polls without the loop lock, because timed_ is set by read on the loop's thread. It
    // gives up after 5 s.
    const auto limit = Clock::now() + std::chrono::seconds(5);
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (timed_) break;
        }
        if (Clock::now() > limit) {
            release();
            throw std::runtime_error("PulseAudio gave no timing information");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

SinkMonitor::~SinkMonitor() { release(); }

void SinkMonitor::release() {
    // The loop is stopped first so that no callback runs while the stream and context are freed.
    // The pointers are nulled so that a later call does nothing.
    if (loop_) pa_threaded_mainloop_stop(loop_);
    if (stream_) {
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    if (loop_) pa_threaded_mainloop_free(loop_);
    stream_ = nullptr;
    context_ = nullptr;
    loop_ = nullptr;
}

void SinkMonitor::onRead(pa_stream* stream, std::size_t, void* monitor) {
    static_cast<SinkMonitor*>(monitor)->read(stream);
}

void SinkMonitor::read(pa_stream* stream) {
    // Reading repeats until every readable fragment is drained. Each peek is paired with the drop
    // at the end.
    while (pa_stream_readable_size(stream) > 0) {
        const void* data = nullptr;
        std::size_t bytes = 0;
        if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0) return;
        // The latency is that of the next sample to read: the first of this fragment.
        pa_usec_t latency = 0;
        int negative = 0;
        const bool timed = pa_stream_get_latency(stream, &latency, &negative) == 0;
        const auto now = Clock::now();
        // For example, a latency of 30 ms that is not negative means the fragment's first sample
        // left the sink 30 ms before now.
        const auto firstAt =
            now - (negative ? -1 : 1) * std::chrono::duration_cast<Clock::duration>(std::chrono::microseconds(latency));
        // Sample 96 at 48000 Hz is placed 2 ms after the first sample.
        const auto at = [&](std::size_t sample) {
            return firstAt + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(static_cast<double>(sample) / rate_));
        };
        std::optional<std::size_t> first;
        std::optional<std::size_t> last;
        // A null pointer with bytes set marks a hole in the stream, which is dropped without
        // scanning.
        if (data) {
            const auto* samples = static_cast<const float*>(data);
            const std::size_t count = bytes / sizeof(float);
            for (std::size_t i = 0; i < count; ++i) {
                if (std::fabs(samples[i]) < kThreshold) continue;
                if (!first) first = i;
                last = i;
            }
        }
        {
            std::lock_guard lock(mutex_);
            // Once timing has come, timed_ stays true.
            timed_ = timed_ || timed;
            // lastRead_ moves for silent fragments too, so awaitSilence can tell a quiet sink from
            // a stream that has stopped delivering.
            lastRead_ = now;
            if (timed && last) lastSound_ = at(*last);
            // Only the first sound after arm() is kept, and a waiting awaitSound is woken.
            if (timed && first && armed_ && !onset_) {
                onset_ = at(*first);
                heard_.notify_all();
            }
        }
        pa_stream_drop(stream);
    }
}

void SinkMonitor::arm() {
    std::lock_guard lock(mutex_);
    armed_ = true;
    // Clearing the onset lets an earlier sound be replaced.
    onset_.reset();
}

std::optional<SinkMonitor::Clock::time_point> SinkMonitor::awaitSound(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // onset_ is returned whether or not it came in time. Disarming stops later sounds from being
    // kept.
    heard_.wait_for(lock, timeout, [&] { return onset_.has_value(); });
    armed_ = false;
    return onset_;
}

bool SinkMonitor::awaitSilence(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
    const auto limit = Clock::now() + timeout;
    while (Clock::now() < limit) {
        {
            std::lock_guard lock(mutex_);
            // Silence counts only while fragments keep arriving. A sink that never sounded has
            // lastSound_ at the clock's epoch, so it passes the first test.
            if (Clock::now() - lastSound_ >= quiet && Clock::now() - lastRead_ < quiet) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

int SinkMonitor::sinkInputs() {
    // The loop lock is taken here because runOperation needs it. Each entry of the list adds one
    // to the count.
    LoopLock lock(loop_);
    Answer<int> count{loop_};
    runOperation([&] {
        return pa_context_get_sink_input_info_list(
            context_,
            [](pa_context*, const pa_sink_input_info* info, int last, void* answer) {
                auto* a = static_cast<Answer<int>*>(answer);
                if (!last && info) ++a->result;
                wakeLoop(a->loop);
            },
            &count);
    });
    return count.result;
}
