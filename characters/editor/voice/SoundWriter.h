#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

struct sf_private_tag;

namespace editor {

// Writes a recording of 16-bit samples front to back with libsndfile, as WAV or FLAC, without holding it in
// memory: sounds are put where they belong in ascending order and the silence between them is filled in, which FLAC
// keeps in a few bytes a block. Every sample stays at its position: libsndfile seeks a FLAC file to the exact
// sample and tells it by its content, whatever its name.
// Every call returns an empty string on success, else what went wrong; after a failure the file is unusable.
class SoundWriter {
public:
    enum class Format { wav, flac };
    static constexpr std::size_t kUnbounded = std::numeric_limits<std::size_t>::max();

    SoundWriter() = default;
    ~SoundWriter();
    SoundWriter(const SoundWriter&) = delete;
    SoundWriter& operator=(const SoundWriter&) = delete;

    // Creates (or empties) the file for a recording with `channels` channels at `sampleRate`. With a `length` in
    // frames, writes past it are refused and finish() fills the silence up to it.
    std::string open(const std::string& path, Format format, int sampleRate, int channels = 1,
                     std::size_t length = kUnbounded);

    // Puts mono samples from frame `at` on, said on every channel. Writes must not go back before the end of the
    // previous one, nor past the length; an empty write only fills the silence up to `at`.
    std::string write(std::size_t at, const std::vector<std::int16_t>& samples);

    // Puts interleaved frames right after the previous write.
    std::string append(const std::int16_t* frames, std::size_t count);

    // Fills the silence after the last sound up to the length, if there is one, and closes the file.
    std::string finish();

    // The frames written so far: the position of the next one.
    std::size_t frames() const { return writtenEnd_; }

private:
    std::string fail(const std::string& what);
    bool silenceUntil(std::size_t to);
    bool put(const std::int16_t* frames, std::size_t count);

    sf_private_tag* file_ = nullptr;
    std::string path_;
    int channels_ = 1;
    std::size_t length_ = kUnbounded;
    std::size_t writtenEnd_ = 0;
};

// Writes mono samples as a whole file; empty on success, else what went wrong.
std::string writeSound(const std::string& path, SoundWriter::Format format, int sampleRate,
                       const std::vector<std::int16_t>& samples);

}  // namespace editor
