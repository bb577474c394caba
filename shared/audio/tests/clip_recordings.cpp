/*
 * Test helpers write 16-bit recordings through libsndfile from a per-sample function, read them
 * back as interleaved floats, read raw float dumps, and split sample streams into non-silent runs.
 * TempFolder creates a unique folder under the system temp directory and deletes it, with its
 * contents, when destroyed.
 */
#include "clip_recordings.h"

#include <sndfile.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace cliptest {

std::int16_t countingSample(std::int64_t frame, int channel) {
    // Example: frame 30001 on channel 2 gives 1 + 1 + 2000 = 2002.
    return static_cast<std::int16_t>(frame % 30000 + 1 + 1000 * channel);
}

void writeRecording(const std::filesystem::path& path, int rate, int channels, std::int64_t frames,
                    const SampleAt& sample, int format) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    // Samples are always 16-bit PCM; a format of 0 selects WAV.
    info.format = (format ? format : SF_FORMAT_WAV) | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(nullptr));
    std::vector<std::int16_t> block;
    // Writes 4096 frames per block, the last block taking the remainder: 10000 frames go as 4096,
    // 4096 and 1808.
    for (std::int64_t start = 0; start < frames; start += 4096) {
        const std::int64_t count = std::min<std::int64_t>(4096, frames - start);
        block.clear();
        for (std::int64_t f = start; f < start + count; ++f)
            for (int c = 0; c < channels; ++c) block.push_back(sample(f, c));
        sf_writef_short(file, block.data(), count);
    }
    sf_close(file);
}

std::vector<float> readRecording(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    // Sized from the header's frame count, then shrunk to the frames actually read, so a file
    // shorter than its header yields only its real frames.
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t got = sf_readf_float(file, samples.data(), info.frames);
    samples.resize(static_cast<std::size_t>(got * info.channels));
    sf_close(file);
    return samples;
}

std::vector<float> framesOf(const std::vector<float>& samples, int channels, std::int64_t from, std::int64_t to) {
    // There is no bounds check: callers must keep 0 <= from <= to <= the frame count.
    return {samples.begin() + from * channels, samples.begin() + to * channels};
}

std::vector<float> readRawFloats(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Trailing bytes that do not fill a whole float are dropped, and the bytes are taken in host
    // byte order.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(samples.size() * sizeof(float)),
              reinterpret_cast<char*>(samples.data()));
    return samples;
}

std::vector<std::vector<float>> soundRuns(const std::vector<float>& samples) {
    std::vector<std::vector<float>> runs;
    bool inRun = false;
    for (float s : samples) {
        // Only an exact 0.0 counts as silence, and it ends the current run.
        if (s == 0.0f) {
            inRun = false;
            continue;
        }
        if (!inRun) runs.emplace_back();
        inRun = true;
        runs.back().push_back(s);
    }
    return runs;
}

std::vector<float> sound(const std::vector<float>& samples) {
    std::vector<float> result;
    for (float s : samples)
        if (s != 0.0f) result.push_back(s);
    return result;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "clip-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the pattern then holds the created folder's name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Removal errors are ignored, so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace cliptest
