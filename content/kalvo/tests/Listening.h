#pragma once

#include <cstddef>
#include <vector>

// What a listener notices in a recorded word, measured on mono samples in [-1, 1].
namespace listening {

// Root mean square of samples [begin, end).
double rms(const std::vector<float>& samples, std::size_t begin, std::size_t end);

// The voiced part of a word: the first to the last 10 ms frame whose level is within 30 dB of the word's loudest
// frame. Empty (begin == end) for silence.
struct Range {
    std::size_t begin = 0;
    std::size_t end = 0;
};
Range voicedPart(const std::vector<float>& samples, int sampleRate);

// The word's active level in decibels relative to full scale: the RMS of its sounding 10 ms frames (within 30 dB of
// the loudest), so the pauses between the syllables of a phrase do not lower it; how loud the word is heard.
double activeLevelDb(const std::vector<float>& samples, int sampleRate);

// Mel-frequency cepstral coefficients 1 to 12 of 25 ms frames every 10 ms, each coefficient with its mean over the
// word taken away, so neither the level nor the recording's colour counts, only how the sound moves.
std::vector<std::vector<double>> mfcc(const std::vector<float>& samples, int sampleRate);

// Dynamic time warping distance between two frame sequences, divided by the length of the path: small when one
// word says what the other says, whatever their speed.
double dtwDistance(const std::vector<std::vector<double>>& a, const std::vector<std::vector<double>>& b);

}  // namespace listening
