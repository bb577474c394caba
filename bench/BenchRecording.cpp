/*
 * Makes and reuses the 16 kHz mono 16-bit PCM WAVE files that the benchmarks play. hasFrames
 * accepts a cached file only when its length, rate and channel count match, so a wrong or
 * half-written file is written again. createRecording opens every output in that one format, and
 * writeSpan copies a slice of a recording into a file of its own.
 */
#include "BenchRecording.h"

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 16000;

// The header is read at open, so the file is closed before the fields are compared. A missing or
// unreadable file gives false.
bool hasFrames(const std::filesystem::path& path, sf_count_t frames) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return false;
    sf_close(file);
    return info.frames == frames && info.samplerate == kRate && info.channels == 1;
}

}  // namespace

namespace {

SNDFILE* createRecording(const std::filesystem::path& path) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error("cannot write " + path.string());
    return file;
}

}  // namespace

std::filesystem::path benchRecording(int minutes) {
    const auto path = std::filesystem::temp_directory_path() / ("clip-bench-" + std::to_string(minutes) + "min.voc");
    // The count is widened before multiplying, so frame counts for long recordings are not limited
    // by int.
    const sf_count_t seconds = sf_count_t{minutes} * 60;
    if (hasFrames(path, seconds * kRate)) return path;

    SNDFILE* file = createRecording(path);
    std::vector<std::int16_t> second(kRate, 0);
    // Only the first tenth of a second (1600 samples) holds a 440 Hz sine at amplitude 8000. The
    // rest stays zero, and the same buffer is written once per second.
    for (int i = 0; i < kRate / 10; ++i)
        second[i] = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440.0 * i / kRate));
    for (sf_count_t s = 0; s < seconds; ++s) sf_writef_short(file, second.data(), kRate);
    sf_close(file);
    return path;
}

std::filesystem::path benchSteadyRecording(int seconds) {
    const auto path = std::filesystem::temp_directory_path() / ("clip-bench-steady-" + std::to_string(seconds) + "s.voc");
    if (hasFrames(path, sf_count_t{seconds} * kRate)) return path;

    SNDFILE* file = createRecording(path);
    std::vector<std::int16_t> second(kRate);
    // With kRate / 800 = 20 samples per half period, the period is 40 samples, which is 400 Hz at
    // ±16384.
    for (int i = 0; i < kRate; ++i) second[i] = (i / (kRate / 800)) % 2 == 0 ? 16384 : -16384;
    for (int s = 0; s < seconds; ++s) sf_writef_short(file, second.data(), kRate);
    sf_close(file);
    return path;
}

void writeSpan(const std::filesystem::path& recording, int fromMs, int toMs, const std::filesystem::path& span) {
    SF_INFO info{};
    SNDFILE* in = sf_open(recording.c_str(), SFM_READ, &info);
    if (!in) throw std::runtime_error("cannot read " + recording.string());
    // For example, fromMs 1500 becomes frame 24000, and the span [1500, 2300) sizes the buffer to
    // 12800 frames.
    const sf_count_t from = sf_count_t{fromMs} * kRate / 1000;
    std::vector<std::int16_t> frames(static_cast<std::size_t>(sf_count_t{toMs} * kRate / 1000 - from));
    sf_seek(in, from, SEEK_SET);
    const sf_count_t got = sf_readf_short(in, frames.data(), static_cast<sf_count_t>(frames.size()));
    sf_close(in);
    SNDFILE* out = createRecording(span);
    // Only the frames actually read are written, which can be fewer near the end of the recording.
    sf_writef_short(out, frames.data(), got);
    sf_close(out);
}
