#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace speech {

// A mono 16-bit recording of a fixed length, silent until words are put into it. Positions in milliseconds map
// to the sample at or before them, the way a player seeks to a millisecond position.
class Recording {
public:
    struct Range {
        std::size_t begin;
        std::size_t end;
        std::size_t size() const { return end - begin; }
    };

    Recording(int sampleRate, int lengthMs);

    int sampleRate() const { return sampleRate_; }
    std::size_t sampleAt(long long ms) const;
    Range range(int startMs, int endMs) const;  // clamped to the recording

    // Writes samples in [-1, 1] from `at` on; whatever would fall beyond the end of the recording is dropped.
    void put(std::size_t at, const std::vector<float>& samples);

    const std::vector<std::int16_t>& samples() const { return samples_; }

private:
    int sampleRate_;
    std::vector<std::int16_t> samples_;
};

}  // namespace speech
