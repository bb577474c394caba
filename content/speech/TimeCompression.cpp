/*
 * Shortens speech by overlap-adding periodic Hann frames, each two hops long. In the output the
 * frames are placed one hop apart, while in the input each is read near hop × factor from the
 * last. For each frame after the first, the reading position is searched within half a hop of that
 * nominal place. The search picks the place whose first hop best matches what would naturally
 * follow the previous frame's reading position, so the waveforms line up where the frames overlap.
 */
#include "TimeCompression.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace speech {
namespace {

// Reads outside the input give zero, so frames may hang past either end of the input.
float sampleAt(const std::vector<float>& samples, std::ptrdiff_t index) {
    return index >= 0 && index < static_cast<std::ptrdiff_t>(samples.size()) ? samples[static_cast<std::size_t>(index)]
                                                                              : 0.0f;
}

// How well the stretch at `candidate` continues the stretch at `natural`, over `length` samples.
double similarity(const std::vector<float>& samples, std::ptrdiff_t candidate, std::ptrdiff_t natural,
                  std::ptrdiff_t length) {
    double cross = 0.0;
    // Scores are normalised by the candidate's energy only. The energy starts at 1e-9 so that a
    // silent candidate scores 0 instead of dividing by zero.
    double energy = 1e-9;
    for (std::ptrdiff_t i = 0; i < length; ++i) {
        const double c = sampleAt(samples, candidate + i);
        cross += c * sampleAt(samples, natural + i);
        energy += c * c;
    }
    return cross / std::sqrt(energy);
}

}  // namespace

std::vector<float> compressTime(const std::vector<float>& samples, double factor, int sampleRate) {
    if (factor <= 1.0 || samples.empty())
        return samples;
    // The hop is 10 ms but at least 8 samples: at 22050 Hz the hop is 220, the frame 440 and the
    // tolerance 110.
    const std::ptrdiff_t hop = std::max<std::ptrdiff_t>(8, sampleRate / 100);
    const std::ptrdiff_t frame = 2 * hop;
    const std::ptrdiff_t tolerance = hop / 2;
    // For example, 22050 samples at a factor of 1.6 give 13781 samples (13781.25 rounded).
    const auto outputSize = static_cast<std::ptrdiff_t>(std::lround(static_cast<double>(samples.size()) / factor));

    std::vector<float> window(static_cast<std::size_t>(frame));
    for (std::ptrdiff_t n = 0; n < frame; ++n)
        window[static_cast<std::size_t>(n)] =
            static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(n) / frame));

    // One extra frame of room lets the last frame, which starts below outputSize, be written
    // whole; the excess is dropped at the end.
    std::vector<float> out(static_cast<std::size_t>(outputSize + frame), 0.0f);
    std::ptrdiff_t previous = 0;
    const auto lastStart = static_cast<std::ptrdiff_t>(samples.size()) - 1;
    for (std::ptrdiff_t k = 0; k * hop < outputSize; ++k) {
        std::ptrdiff_t taken = 0;
        if (k > 0) {
            // For example, frame 3 with a hop of 220 and a factor of 1.6 is nominally read from
            // input sample 1056.
            const auto nominal = static_cast<std::ptrdiff_t>(std::lround(static_cast<double>(k * hop) * factor));
            const std::ptrdiff_t natural = previous + hop;
            double best = -1e300;
            for (std::ptrdiff_t c = std::max<std::ptrdiff_t>(0, nominal - tolerance);
                 c <= std::min(lastStart, nominal + tolerance); ++c) {
                const double score = similarity(samples, c, natural, hop);
                if (score > best) {
                    best = score;
                    taken = c;
                }
            }
            // The candidate range is empty when nominal − tolerance passes lastStart; the nominal
            // place, clamped to lastStart, is then used.
            if (best == -1e300)
                taken = std::min(lastStart, nominal);
        }
        for (std::ptrdiff_t n = 0; n < frame; ++n) {
            // The first frame has nothing before it to overlap with, so its rising half is left unweighted.
            const float weight = (k == 0 && n < hop) ? 1.0f : window[static_cast<std::size_t>(n)];
            out[static_cast<std::size_t>(k * hop + n)] += weight * sampleAt(samples, taken + n);
        }
        previous = taken;
    }
    out.resize(static_cast<std::size_t>(outputSize));
    return out;
}

}  // namespace speech
