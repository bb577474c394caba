#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct sf_private_tag;

namespace vordavoice {

// Writes a long recording (16-bit, mono) that is mostly silence as FLAC, without holding it in memory: the sounds
// are written where they belong in ascending order and the silence between them is filled in, which FLAC keeps
// in a few bytes a block. The file therefore has its real size on any disk and in any package, while every
// sample stays at its position: libsndfile seeks a FLAC file to the exact sample and tells it by its content,
// whatever its name.
// Every call returns an empty string on success, else what went wrong; after a failure the file is unusable.
class FlacVoiceWriter {
public:
    FlacVoiceWriter() = default;
    ~FlacVoiceWriter();
    FlacVoiceWriter(const FlacVoiceWriter&) = delete;
    FlacVoiceWriter& operator=(const FlacVoiceWriter&) = delete;

    // Creates (or empties) the file for a recording of `lengthSamples` samples.
    std::string open(const std::string& path, int sampleRate, std::size_t lengthSamples);

    // Puts samples from sample `at` on. Writes must not go back before the end of the previous one, nor past the
    // length.
    std::string write(std::size_t at, const std::vector<std::int16_t>& samples);

    // Fills the silence after the last sound up to the full length and closes the file.
    std::string finish();

private:
    std::string fail(const std::string& what);
    // Writes silence up to sample `to`.
    bool silenceUntil(std::size_t to);
    bool put(const std::int16_t* samples, std::size_t count);

    sf_private_tag* file_ = nullptr;
    std::string path_;
    std::size_t length_ = 0;
    std::size_t writtenEnd_ = 0;
};

}  // namespace vordavoice
