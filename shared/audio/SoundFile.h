#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct sf_private_tag;

namespace audio {

// A recording opened for reading by seeking, in any format libsndfile reads. Samples come as interleaved floats.
class SoundFile {
public:
    // Null when the file is missing, unreadable, not a recording, cannot seek, or claims a rate outside
    // 1000 to 384000 frames a second or more than 32 channels.
    static std::unique_ptr<SoundFile> open(const std::string& path);

    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    int rate() const { return rate_; }
    int channels() const { return channels_; }
    std::int64_t frames() const { return frames_; }

    // Moves the read position to a frame; false when the file refuses.
    bool seek(std::int64_t frame);
    // Reads up to `count` frames from the read position into `samples`; returns the frames read.
    std::int64_t read(float* samples, std::int64_t count);

private:
    SoundFile(sf_private_tag* handle, int rate, int channels, std::int64_t frames);

    sf_private_tag* handle_;
    int rate_;
    int channels_;
    std::int64_t frames_;
};

}  // namespace audio
