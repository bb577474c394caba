/*
 * Renders a timed melody into float samples by adding up sine waves. Each note is the sum of five
 * harmonics that die away at their own rates, shaped by a linear attack and a raised-cosine
 * release. Every note is mixed into one buffer as long as the whole movie.
 */
#include "SongSynth.h"

#include <algorithm>
#include <cmath>

namespace songs {

namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kAttackSeconds = 0.012;
constexpr double kReleaseSeconds = 0.08;
constexpr double kLevel = 0.35;

struct Harmonic {
    int multiple;
    double amplitude;
    double decayPerSecond;
};

// Each entry gives a multiple of the base frequency, a starting amplitude and a decay per second;
// the higher harmonics start softer and fade faster.
constexpr Harmonic kHarmonics[] = {{1, 1.0, 1.2}, {2, 0.45, 2.5}, {3, 0.22, 4.0}, {4, 0.10, 6.0}, {5, 0.05, 8.0}};

}  // namespace

double frequencyOf(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

std::vector<float> playMelody(const SongTiming& timing, int sampleRate) {
    std::vector<float> samples(static_cast<std::size_t>(static_cast<long long>(timing.lengthMs) * sampleRate / 1000), 0.0f);
    for (const TimedNote& note : timing.notes) {
        // Rests, with midi 0 or below, make no sound.
        if (note.midi <= 0) continue;
        const double frequency = frequencyOf(note.midi);
        const double held = (note.endMs - note.startMs) / 1000.0;
        const std::size_t first = static_cast<std::size_t>(static_cast<long long>(note.startMs) * sampleRate / 1000);
        // Each note keeps sounding past its end for the release time; samples that would fall past
        // the buffer are dropped.
        const std::size_t count = static_cast<std::size_t>((held + kReleaseSeconds) * sampleRate);
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            double envelope = std::min(1.0, t / kAttackSeconds);
            // After the held part, the cosine fades from 1 to 0 over kReleaseSeconds, so the note
            // ends without a click.
            if (t > held) envelope *= 0.5 * (1.0 + std::cos(kTau / 2 * (t - held) / kReleaseSeconds));
            double value = 0;
            for (const Harmonic& h : kHarmonics)
                value += h.amplitude * std::exp(-h.decayPerSecond * t) * std::sin(kTau * frequency * h.multiple * t);
            samples[first + i] += static_cast<float>(kLevel * envelope * value);
        }
    }
    // Overlapping notes add up, so the sum is clamped back into [-1, 1].
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return samples;
}

}  // namespace songs
