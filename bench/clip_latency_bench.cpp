// Latency of the clip player: from the "play" command to the span's first frame handed to the audio device,
// over random clips of a long recording, with the player kept open against a new player opened for each clip, and
// for a kept player whose device was let go for being idle (the first clip after a quiet while).
//   clip_latency_bench [--plays N] [--cold N] [--minutes M]
#include "BenchFigures.h"
#include "BenchRecording.h"
#include "MciControl.h"
#include "SdlAudioEngine.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using bench::argument;
using bench::millisecondsBetween;
using bench::percentile;
using audio::MciControl;
using audio::SdlAudioEngine;

struct Clip {
    int from;
    int to;
    int gapMs;  // pause before the clip, so that plays fall at every point of the device's period
};

std::vector<Clip> randomClips(int count, int minutes, std::mt19937& random) {
    std::uniform_int_distribution<int> start(0, minutes * 60'000 - 1000);
    std::uniform_int_distribution<int> length(200, 800);
    std::uniform_int_distribution<int> gap(0, 40);
    std::vector<Clip> clips;
    for (int i = 0; i < count; ++i) {
        const int from = start(random);
        clips.push_back({from, from + length(random), gap(random)});
    }
    return clips;
}

// Spins until the engine has handed `spans` spans to the device; false after two seconds.
bool awaitSpanStart(const SdlAudioEngine& engine, std::uint64_t spans) {
    const auto limit = Clock::now() + std::chrono::seconds(2);
    while (engine.progress().spansStarted < spans) {
        if (Clock::now() > limit) return false;
        std::this_thread::yield();
    }
    return true;
}

// Plays one clip on an open player and gives the time from "play" to its first frame handed to the device; nothing
// when the span never started.
std::optional<double> playTimed(SdlAudioEngine& engine, MciControl& mmc1, const Clip& clip) {
    mmc1.setFrom(clip.from);
    mmc1.setTo(clip.to);
    const auto spans = engine.progress().spansStarted;
    const auto start = Clock::now();
    mmc1.setCommand("play");
    if (!awaitSpanStart(engine, spans + 1)) return std::nullopt;
    return millisecondsBetween(start, engine.progress().lastSpanStart);
}

// One open player for every clip.
std::vector<double> keptOpen(const std::string& path, const std::vector<Clip>& clips) {
    SdlAudioEngine engine;
    MciControl mmc1(engine);
    mmc1.setFileName(path);
    mmc1.setCommand("open");
    std::vector<double> latencies;
    for (const Clip& clip : clips) {
        std::this_thread::sleep_for(std::chrono::milliseconds(clip.gapMs));
        const auto latency = playTimed(engine, mmc1, clip);
        if (!latency) return {};
        latencies.push_back(*latency);
    }
    mmc1.setCommand("close");
    return latencies;
}

// One open player whose device is let go before each clip. The engine's idle time is cut short so that the run
// stays short; letting go and opening again are the same whatever the idle time.
std::vector<double> afterIdle(const std::string& path, const std::vector<Clip>& clips) {
    SdlAudioEngine engine(SdlAudioEngine::Options{.idleAfter = std::chrono::milliseconds(100)});
    MciControl mmc1(engine);
    mmc1.setFileName(path);
    mmc1.setCommand("open");
    std::vector<double> latencies;
    for (const Clip& clip : clips) {
        mmc1.setCommand("stop");
        const auto limit = Clock::now() + std::chrono::seconds(2);
        while (engine.hasDevice()) {
            if (Clock::now() > limit) return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const auto latency = playTimed(engine, mmc1, clip);
        if (!latency) return {};
        latencies.push_back(*latency);
    }
    mmc1.setCommand("close");
    return latencies;
}

// A new player opened on the recording for each clip, and closed after it.
std::vector<double> newPlayerEachClip(const std::string& path, const std::vector<Clip>& clips) {
    SdlAudioEngine keeper;  // keeps SDL's audio subsystem up between the players, as a program would
    std::vector<double> latencies;
    for (const Clip& clip : clips) {
        std::this_thread::sleep_for(std::chrono::milliseconds(clip.gapMs));
        const auto start = Clock::now();
        SdlAudioEngine engine;
        MciControl mmc1(engine);
        mmc1.setFileName(path);
        mmc1.setCommand("open");
        mmc1.setFrom(clip.from);
        mmc1.setTo(clip.to);
        mmc1.setCommand("play");
        if (!awaitSpanStart(engine, 1)) return {};
        latencies.push_back(millisecondsBetween(start, engine.progress().lastSpanStart));
        mmc1.setCommand("close");
    }
    return latencies;
}

}  // namespace

int main(int argc, char** argv) {
    const int plays = argument(argc, argv, "--plays", 1000);
    const int coldPlays = argument(argc, argv, "--cold", 100);
    const int minutes = argument(argc, argv, "--minutes", 60);
    const std::string path = benchRecording(minutes).string();

    SdlAudioEngine probe;
    if (!probe.open(path) || !probe.hasDevice()) {
        std::fprintf(stderr, "clip_latency_bench: no audio device (SDL_AUDIODRIVER=%s)\n",
                     std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "");
        return 1;
    }
    std::printf("clip play latency: %d plays at random positions of a %d-minute recording, SDL audio driver %s, "
                "device at %d Hz, %d-frame periods\n",
                plays, minutes, SDL_GetCurrentAudioDriver(), probe.deviceRate(), probe.devicePeriod());
    probe.close();

    std::mt19937 random(20261213);
    const auto clips = randomClips(plays, minutes, random);
    const auto kept = keptOpen(path, clips);
    const auto fresh = newPlayerEachClip(path, clips);
    const auto cold = afterIdle(path, std::vector<Clip>(clips.begin(), clips.begin() + std::min(coldPlays, plays)));
    if (kept.empty() || fresh.empty() || cold.empty()) {
        std::fprintf(stderr, "clip_latency_bench: a span never reached the device\n");
        return 1;
    }
    const double keptMedian = percentile(kept, 0.5), keptP99 = percentile(kept, 0.99);
    const double freshMedian = percentile(fresh, 0.5), freshP99 = percentile(fresh, 0.99);
    std::printf("  player kept open          median %7.2f ms   p99 %7.2f ms\n", keptMedian, keptP99);
    std::printf("  new player for each clip  median %7.2f ms   p99 %7.2f ms\n", freshMedian, freshP99);
    std::printf("  ratio new / kept open     median %7.2f      p99 %7.2f\n", freshMedian / keptMedian,
                freshP99 / keptP99);
    std::printf("  kept open, device idle    median %7.2f ms   p99 %7.2f ms   (%zu plays after the device was let go)\n",
                percentile(cold, 0.5), percentile(cold, 0.99), cold.size());
    return 0;
}
