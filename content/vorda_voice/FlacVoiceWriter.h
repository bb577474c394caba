#pragma once

#include "WaveWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vordavoice {

// Writes a long RIFF WAVE recording (16-bit PCM, mono) that is mostly silence without holding it in memory: the
// header states the final length at once, the sounds are written where they belong in ascending order, and the
// silence between them is skipped, so it stays a hole of the file that takes no room on disk and reads as zeros.
// Every call returns an empty string on success, else what went wrong; after a failure the file is unusable.
class SparseWaveWriter {
public:
    SparseWaveWriter() = default;
    ~SparseWaveWriter();
    SparseWaveWriter(const SparseWaveWriter&) = delete;
    SparseWaveWriter& operator=(const SparseWaveWriter&) = delete;

    // Creates (or empties) the file and writes the header of a recording of `lengthSamples` samples.
    std::string open(const std::string& path, int sampleRate, std::size_t lengthSamples);

    // Puts samples from sample `at` on. Writes must not go back before the end of the previous one, nor past the
    // length; silence at either end of `samples` is left as a hole.
    std::string write(std::size_t at, const std::vector<std::int16_t>& samples);

    // Gives the file its full length (the silence after the last sound as a hole) and closes it.
    std::string finish();

    static constexpr std::size_t kHeaderBytes = speech::kWaveHeaderBytes;

private:
    std::string fail(const std::string& what);

    int fd_ = -1;
    std::string path_;
    std::size_t length_ = 0;
    std::size_t writtenEnd_ = 0;
};

}  // namespace vordavoice
