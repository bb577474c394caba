/*
 * Edits float sample buffers: peak measurement, trimming quiet edges, scaling to a peak or to an
 * active level, and linear fades. Lengths are given in samples, since none of these functions
 * knows a sample rate.
 */
#include "SampleEdits.h"

#include <algorithm>
#include <cmath>

namespace speech {

float peakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

// The threshold is relative to the peak: with peak 0.8 and 0.05, samples above 0.04 count as
// sound. Silence or an empty buffer gives an empty result. Otherwise the result keeps up to
// paddingSamples around the first and last loud samples.
std::vector<float> trimSilence(const std::vector<float>& samples, float relativeThreshold, std::size_t paddingSamples) {
    const float threshold = peakOf(samples) * relativeThreshold;
    const auto loud = [threshold](float s) { return std::fabs(s) > threshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end() || threshold <= 0.0f)
        return {};
    // base() of the reverse iterator points one past the last loud sample, so end is exclusive.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    const auto begin = static_cast<std::size_t>(first - samples.begin());
    const auto end = static_cast<std::size_t>(last - samples.begin());
    const std::size_t from = begin > paddingSamples ? begin - paddingSamples : 0;
    const std::size_t to = std::min(samples.size(), end + paddingSamples);
    return {samples.begin() + static_cast<std::ptrdiff_t>(from), samples.begin() + static_cast<std::ptrdiff_t>(to)};
}

void normalisePeak(std::vector<float>& samples, float peak) {
    const float current = peakOf(samples);
    // An all-zero buffer is left as it is rather than divided by zero.
    if (current <= 0.0f)
        return;
    const float gain = peak / current;
    for (float& s : samples)
        s *= gain;
}

void normaliseActiveLevel(std::vector<float>& samples, float level, float peakLimit, std::size_t frameSamples) {
    std::vector<double> frames;
    // Mean power of each full frame. A trailing partial frame is ignored, and frameSamples 0 or
    // too few samples leaves the buffer unchanged.
    for (std::size_t at = 0; frameSamples > 0 && at + frameSamples <= samples.size(); at += frameSamples) {
        double sum = 0.0;
        for (std::size_t i = at; i < at + frameSamples; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        frames.push_back(sum / static_cast<double>(frameSamples));
    }
    const double loudest = frames.empty() ? 0.0 : *std::max_element(frames.begin(), frames.end());
    const float peak = peakOf(samples);
    if (loudest <= 0.0 || peak <= 0.0f)
        return;
    // Frame powers 30 dB below the loudest are a thousandth of it.
    double sum = 0.0;
    int sounding = 0;
    for (const double power : frames)
        if (power >= loudest / 1000.0) {
            sum += power;
            ++sounding;
        }
    // sounding is at least 1, since the loudest frame passes its own threshold.
    const double active = std::sqrt(sum / sounding);
    // Brings the active RMS to level, but never lifts the peak above peakLimit.
    const float gain = static_cast<float>(std::min(level / active, static_cast<double>(peakLimit / peak)));
    for (float& s : samples)
        s *= gain;
}

void fadeEdges(std::vector<float>& samples, std::size_t fadeInSamples, std::size_t fadeOutSamples) {
    const std::size_t n = samples.size();
    fadeInSamples = std::min(fadeInSamples, n);
    fadeOutSamples = std::min(fadeOutSamples, n);
    for (std::size_t i = 0; i < fadeInSamples; ++i)
        samples[i] *= static_cast<float>(i) / static_cast<float>(fadeInSamples);
    for (std::size_t i = 0; i < fadeOutSamples; ++i)
        samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOutSamples);
}

}  // namespace speech
