/*
 * Synthesises a short WAV tune from a name. A hash of the name picks each note from six pentatonic
 * pitches and is then stepped on for the next note. Each note is a fading sine with an octave
 * overtone, and the samples are written after speech::waveHeader.
 */
#include "Jingle.h"

#include "WaveWriter.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace movies {

namespace {

constexpr int kRate = 22050;

// The same name always gives the same tune (unlike qHash, which is seeded per process).
std::uint32_t stableHash(const QString& text) {
    // FNV-1a over the UTF-16 code units.
    std::uint32_t hash = 2166136261u;
    for (QChar c : text) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace

QByteArray jingleWav(const QString& name, double seconds) {
    static const double pentatonic[] = {523.25, 587.33, 659.25, 783.99, 880.00, 1046.50};
    const int total = static_cast<int>(seconds * kRate);
    // Each note lasts three eighths of a second, 8268 samples; a tail shorter than a note stays
    // silent.
    const int noteLength = kRate * 3 / 8;
    std::uint32_t hash = stableHash(name);

    std::vector<std::int16_t> samples(total, 0);
    for (int start = 0; start + noteLength <= total; start += noteLength) {
        const double frequency = pentatonic[hash % 6];
        hash = hash * 1103515245u + 12345u;
        for (int i = 0; i < noteLength; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double envelope = std::min(1.0, i / 200.0) * std::exp(-4.0 * t);
            const double wave = std::sin(6.283185307179586 * frequency * t) + 0.3 * std::sin(12.566370614359172 * frequency * t);
            // The envelope is at most 1 and the wave at most 1.3, so samples stay within ±11700.
            samples[start + i] = static_cast<std::int16_t>(9000 * envelope * wave);
        }
    }

    std::string wav = speech::waveHeader(kRate, samples.size());
    for (std::int16_t sample : samples) speech::appendWaveSample(wav, sample);
    return QByteArray::fromStdString(wav);
}

}  // namespace movies
