#pragma once

#include <vector>

namespace editor {

// How loud a recording is from moment to moment: the mean power of each frame of `frameSamples` samples, in
// decibels of full scale (a full-scale square wave is 0 dB, digital silence about -120 dB). A shorter last frame
// counts as a frame of its own.
std::vector<double> energyEnvelope(const std::vector<float>& samples, int frameSamples);

// The value below which `fraction` (0 to 1) of the values lie; 0 for none.
double percentile(std::vector<double> values, double fraction);

}  // namespace editor
