#pragma once

#include <vector>

namespace speech {

// Shortens speech by `factor` (> 1) without changing its pitch: waveform-similarity overlap-add with 20 ms Hann
// frames, each taken from near its nominal place where it best continues the previous one. The result has
// round(size / factor) samples; a factor of 1 or less returns the input unchanged.
std::vector<float> compressTime(const std::vector<float>& samples, double factor, int sampleRate);

}  // namespace speech
