/*
 * Turns samples into per-frame loudness in decibels and picks a value at a given rank, the
 * measures used to judge how loud a recording is.
 */
#include "EnergyEnvelope.h"

#include <algorithm>
#include <cmath>

namespace editor {

std::vector<double> energyEnvelope(const std::vector<float>& samples, int frameSamples) {
    std::vector<double> decibels;
    // A frame size of zero or less gives an empty envelope.
    if (frameSamples <= 0)
        return decibels;
    decibels.reserve(samples.size() / std::size_t(frameSamples) + 1);
    for (std::size_t begin = 0; begin < samples.size(); begin += std::size_t(frameSamples)) {
        const std::size_t end = std::min(samples.size(), begin + std::size_t(frameSamples));
        double power = 0.0;
        for (std::size_t i = begin; i < end; ++i)
            power += double(samples[i]) * double(samples[i]);
        // The 1e-12 floor keeps log10 finite: an all-zero frame gives 10·log10(1e-12) = -120 dB,
        // and four samples of 0.5 give power 0.25, about -6 dB.
        decibels.push_back(10.0 * std::log10(power / double(end - begin) + 1e-12));
    }
    return decibels;
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0.0;
    // The index is rounded down: with 5 values and fraction 0.5 it is 2, the median, and a
    // fraction above 1 is clamped to pick the largest. values arrives as a copy because
    // nth_element reorders it.
    const auto at = std::size_t(std::clamp(fraction, 0.0, 1.0) * double(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(at), values.end());
    return values[at];
}

}  // namespace editor
