#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Recordings made by the tests, and the samples an audio device was handed.
namespace cliptest {

// The value of one sample of a recording, by frame and channel.
using SampleAt = std::function<std::int16_t(std::int64_t frame, int channel)>;

// Every sample non-zero, so that silence (0.0) never hides inside a span: frame i holds (i % 30000) + 1 plus
// 1000 per channel.
std::int16_t countingSample(std::int64_t frame, int channel);

// Writes a 16-bit recording; `format` is a libsndfile major format (WAV by default).
void writeRecording(const std::filesystem::path& path, int rate, int channels, std::int64_t frames,
                    const SampleAt& sample, int format = 0);

// All samples of a recording as libsndfile reads them, interleaved.
std::vector<float> readRecording(const std::filesystem::path& path);

// The frames [from, to) of interleaved samples.
std::vector<float> framesOf(const std::vector<float>& samples, int channels, std::int64_t from, std::int64_t to);

// The native floats of a raw sample file, as SDL2's disk driver writes them.
std::vector<float> readRawFloats(const std::filesystem::path& path);

// The runs of non-silent samples, in order.
std::vector<std::vector<float>> soundRuns(const std::vector<float>& samples);

// All non-silent samples, in order.
std::vector<float> sound(const std::vector<float>& samples);

// A fresh folder for one test, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace cliptest
