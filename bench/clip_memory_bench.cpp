// Peak memory of the clip player over a recording of a given length: prints the process's peak resident size
// (VmHWM, kB) after playing the starts of random clips all over the recording.
//   clip_memory_bench MINUTES
#include "BenchFigures.h"
#include "BenchRecording.h"
#include "SdlAudioEngine.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

namespace {

// Waits until the device has taken `periods` more periods; false after two seconds.
bool awaitPeriods(const audio::SdlAudioEngine& engine, std::uint64_t periods) {
    const auto target = engine.progress().periods + periods;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (engine.progress().periods < target)
        if (std::chrono::steady_clock::now() > limit) return false;
        else std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int minutes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const std::string path = benchRecording(minutes).string();

    audio::SdlAudioEngine engine;
    if (!engine.open(path) || !engine.hasDevice()) {
        std::fprintf(stderr, "clip_memory_bench: no audio device\n");
        return 1;
    }
    std::mt19937 random(minutes);
    std::uniform_int_distribution<int> start(0, minutes * 60'000 - 1000);
    for (int i = 0; i < 100; ++i) {
        const int from = start(random);
        engine.play(from, from + 500);
        if (!awaitPeriods(engine, 2)) return 1;
    }
    engine.close();
    std::printf("%ld\n", bench::peakResidentKb());
    return 0;
}
