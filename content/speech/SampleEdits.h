#pragma once

#include <cstddef>
#include <vector>

// Small edits on mono samples in [-1, 1].
namespace speech {

float peakOf(const std::vector<float>& samples);

// Drops the silence before the first and after the last sample louder than `relativeThreshold` of the peak,
// keeping `paddingSamples` of it on either side. All-silent input becomes empty.
std::vector<float> trimSilence(const std::vector<float>& samples, float relativeThreshold, std::size_t paddingSamples);

// Scales so that the loudest sample has magnitude `peak`; silence stays silence.
void normalisePeak(std::vector<float>& samples, float peak);

// Scales so that the active level, the RMS of the 10 ms frames (`frameSamples` each) that sound within 30 dB of
// the loudest one, is `level`: pauses between syllables do not count, so words are as loud as each other to the
// ear. The gain stops where the loudest sample would pass `peakLimit`. Silence stays silence.
void normaliseActiveLevel(std::vector<float>& samples, float level, float peakLimit, std::size_t frameSamples);

// Linear ramps from silence over the first `fadeInSamples` and to silence over the last `fadeOutSamples`;
// the last sample ends at zero.
void fadeEdges(std::vector<float>& samples, std::size_t fadeInSamples, std::size_t fadeOutSamples);

}  // namespace speech
