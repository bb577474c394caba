#include "BenchRecording.h"

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 16000;

bool hasFrames(const std::filesystem::path& path, sf_count_t frames) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return false;
    sf_close(file);
    return info.frames == frames && info.samplerate == kRate && info.channels == 1;
}

}  // namespace

std::filesystem::path benchRecording(int minutes) {
    const auto path = std::filesystem::temp_directory_path() / ("clip-bench-" + std::to_string(minutes) + "min.voc");
    const sf_count_t seconds = sf_count_t{minutes} * 60;
    if (hasFrames(path, seconds * kRate)) return path;

    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error("cannot write " + path.string());
    std::vector<std::int16_t> second(kRate, 0);
    for (int i = 0; i < kRate / 10; ++i)
        second[i] = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440.0 * i / kRate));
    for (sf_count_t s = 0; s < seconds; ++s) sf_writef_short(file, second.data(), kRate);
    sf_close(file);
    return path;
}
