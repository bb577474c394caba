/*
 * Opens a recording through libsndfile and owns the handle until destruction closes it. open()
 * turns away headers whose rate, channel count or frame count is out of bounds, and files that
 * cannot seek.
 */
#include "SoundFile.h"

#include <sndfile.h>

namespace audio {

namespace {

// Beyond these a header is damaged rather than unusual; reading such a file would take unbounded buffers.
constexpr int kLowestRate = 1000;
constexpr int kHighestRate = 384000;
constexpr int kMostChannels = 32;

}  // namespace

std::unique_ptr<SoundFile> SoundFile::open(const std::string& path) {
    SF_INFO info{};
    SNDFILE* handle = sf_open(path.c_str(), SFM_READ, &info);
    if (!handle) return nullptr;
    // A rejected header still holds an open handle, so it is closed before null is returned. A
    // frame count of 0 passes and gives an empty recording.
    if (info.samplerate < kLowestRate || info.samplerate > kHighestRate || info.channels < 1 ||
        info.channels > kMostChannels || info.frames < 0 || !info.seekable) {
        sf_close(handle);
        return nullptr;
    }
    return std::unique_ptr<SoundFile>(new SoundFile(handle, info.samplerate, info.channels, info.frames));
}

SoundFile::SoundFile(sf_private_tag* handle, int rate, int channels, std::int64_t frames)
    : handle_(handle), rate_(rate), channels_(channels), frames_(frames) {}

SoundFile::~SoundFile() { sf_close(handle_); }

// sf_seek returns the offset it reached, so only landing on exactly the frame asked for counts as
// success.
bool SoundFile::seek(std::int64_t frame) { return sf_seek(handle_, frame, SEEK_SET) == frame; }

std::int64_t SoundFile::read(float* samples, std::int64_t count) {
    if (count <= 0) return 0;
    // Any result not above zero is reported as 0 frames, so callers see 0 at the end of the file
    // and on failure alike.
    const sf_count_t got = sf_readf_float(handle_, samples, count);
    return got > 0 ? got : 0;
}

}  // namespace audio
