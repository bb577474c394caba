// Latency of the clip player as heard: from the "play" command to the span's first sample leaving PulseAudio's
// default sink (read back from the sink's monitor and placed in time with the server's timing information), for
// the player kept open, for the first clip after its device was let go for being idle, and for `paplay` of the
// same span started fresh, taken in turns in one run. Ends with the streams left on the sink once the kept player
// has been idle for a while.
//   clip_sound_latency_bench [--plays N]
// Needs a PulseAudio server whose default sink nothing else plays on (bench/run starts a private one).
#include "BenchFigures.h"
#include "BenchRecording.h"
#include "MciControl.h"
#include "SdlAudioEngine.h"
#include "SinkMonitor.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using bench::argument;
using bench::millisecondsBetween;
using bench::percentile;
using audio::MciControl;
using audio::SdlAudioEngine;
using namespace std::chrono_literals;

constexpr int kRecordingSeconds = 60;
constexpr int kSpanMs = 80;
constexpr auto kQuiet = 60ms;

// A player of the recording, driven as the programs drive theirs.
class Player {
public:
    Player(const std::string& path, SdlAudioEngine::Options options) : engine_(options), mmc1_(engine_) {
        mmc1_.setFileName(path);
        mmc1_.setCommand("open");
    }
    ~Player() { mmc1_.setCommand("close"); }

    void play(int fromMs) {
        mmc1_.setFrom(fromMs);
        mmc1_.setTo(fromMs + kSpanMs);
        mmc1_.setCommand("play");
    }
    bool awaitEnd() const { return waitFor([&] { return engine_.state() != SdlAudioEngine::State::Playing; }); }
    bool awaitLetGo() const { return waitFor([&] { return !engine_.hasDevice(); }); }
    const SdlAudioEngine& engine() const { return engine_; }

private:
    template <typename Condition>
    static bool waitFor(Condition condition) {
        const auto limit = Clock::now() + 10s;
        while (!condition()) {
            if (Clock::now() > limit) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    SdlAudioEngine engine_;
    MciControl mmc1_;
};

// "play" to first sound of one clip on a player; nothing when no sound came.
std::optional<double> heardAfterPlay(SinkMonitor& monitor, Player& player, int fromMs) {
    monitor.arm();
    const auto start = Clock::now();
    player.play(fromMs);
    const auto heard = monitor.awaitSound(2s);
    if (!player.awaitEnd() || !heard) return std::nullopt;
    return millisecondsBetween(start, *heard);
}

// Start of a fresh `paplay` to first sound of the span it plays.
std::optional<double> heardAfterPaplay(SinkMonitor& monitor, const std::string& span) {
    monitor.arm();
    char* const arguments[] = {const_cast<char*>("paplay"), const_cast<char*>(span.c_str()), nullptr};
    pid_t child = 0;
    const auto start = Clock::now();
    if (posix_spawnp(&child, "paplay", nullptr, nullptr, arguments, environ) != 0) return std::nullopt;
    const auto heard = monitor.awaitSound(5s);
    int status = 0;
    waitpid(child, &status, 0);
    if (!heard || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return millisecondsBetween(start, *heard);
}

void report(const char* what, const std::vector<double>& latencies) {
    std::printf("  %-34s median %7.2f ms   p99 %7.2f ms\n", what, percentile(latencies, 0.5),
                percentile(latencies, 0.99));
}

}  // namespace

int main(int argc, char** argv) try {
    const int plays = argument(argc, argv, "--plays", 100);
    const auto path = benchSteadyRecording(kRecordingSeconds);
    const auto spanFile = std::filesystem::temp_directory_path() / "clip-bench-span.wav";

    SinkMonitor monitor;
    // The kept player lets its device go as the programs' player does; the idle one after a tenth of a second, so
    // that each of its clips finds the device let go without a long wait (letting go and opening again are the
    // same whatever the idle time).
    Player kept(path.string(), SdlAudioEngine::Options{});
    Player idle(path.string(), SdlAudioEngine::Options{.idleAfter = 100ms});
    if (!kept.engine().hasDevice()) {
        std::fprintf(stderr, "clip_sound_latency_bench: no audio device (SDL audio driver %s)\n",
                     SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "none");
        return 1;
    }
    std::printf("\"play\" to first sound at the sink: %d clips of %d ms each way, SDL audio driver %s, device at "
                "%d Hz with %d-frame periods, sink %s at %d Hz\n",
                plays, kSpanMs, SDL_GetCurrentAudioDriver(), kept.engine().deviceRate(),
                kept.engine().devicePeriod(), monitor.sinkName().c_str(), monitor.rate());

    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> start(0, kRecordingSeconds * 1000 - kSpanMs - 1);
    std::vector<double> keptOpen, afterIdle, paplay;
    // A warm-up clip opens what the first measured one would otherwise open.
    kept.play(0);
    kept.awaitEnd();
    for (int i = 0; i < plays; ++i) {
        const int from = start(random);
        writeSpan(path, from, from + kSpanMs, spanFile);
        const auto quiet = [&] { return monitor.awaitSilence(kQuiet, 5s); };

        if (!quiet()) break;
        if (auto ms = heardAfterPlay(monitor, kept, from)) keptOpen.push_back(*ms);
        if (!quiet()) break;
        if (auto ms = heardAfterPaplay(monitor, spanFile.string())) paplay.push_back(*ms);
        if (!quiet() || !idle.awaitLetGo()) break;
        if (auto ms = heardAfterPlay(monitor, idle, from)) afterIdle.push_back(*ms);
    }
    std::filesystem::remove(spanFile);
    const auto heard = std::min({keptOpen.size(), afterIdle.size(), paplay.size()});
    if (heard < static_cast<std::size_t>(plays)) {
        std::fprintf(stderr, "clip_sound_latency_bench: only %zu of %d clips were heard each way\n", heard, plays);
        if (heard == 0) return 1;
    }
    report("clip player kept open", keptOpen);
    report("clip player, device let go idle", afterIdle);
    report("paplay of the same span, fresh", paplay);
    std::printf("  ratio kept open / paplay           median %7.3f      p99 %7.3f\n",
                percentile(keptOpen, 0.5) / percentile(paplay, 0.5),
                percentile(keptOpen, 0.99) / percentile(paplay, 0.99));

    const auto idleSince = Clock::now();
    const bool letGo = kept.awaitLetGo();
    std::printf("  kept player idle: device let go after %.1f s; streams left on the sink: %d\n",
                std::chrono::duration<double>(Clock::now() - idleSince).count(), letGo ? monitor.sinkInputs() : -1);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "clip_sound_latency_bench: %s\n", error.what());
    return 1;
}
