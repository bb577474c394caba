/*
 * Synthesises a steady sine tone per syllable, with fixed leading and trailing silence, and
 * records every rate it is asked for.
 */
#include "ToneSpeaker.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

namespace speech {

ToneSpeaker::ToneSpeaker(int sampleRate, int syllableMsAt175, int leadingMs, int trailingMs)
    : sampleRate_(sampleRate), syllableMsAt175_(syllableMsAt175), leadingMs_(leadingMs), trailingMs_(trailingMs) {}

std::vector<float> ToneSpeaker::say(std::string_view input, Voice voice, int wordsPerMinute) {
    // The rate is recorded before anything else, so calls that produce no tone are also logged.
    ratesAsked_.push_back(wordsPerMinute);
    std::istringstream words{std::string(input)};
    std::string word;
    int syllables = 0;
    // Each whitespace-separated word counts as a syllable: "a b c" gives 3, and blank input gives
    // 0, which yields silence only.
    while (words >> word)
        ++syllables;
    // For example, one syllable of 300 ms at 160 words per minute lasts 328.125 ms, which is 7235
    // samples at 22050 Hz.
    const double toneMs = syllables * syllableMsAt175_ * 175.0 / wordsPerMinute;
    const auto samplesOf = [this](double ms) { return static_cast<std::size_t>(ms * sampleRate_ / 1000.0); };
    const double hertz = voice == Voice::female ? 220.0 : 120.0;
    std::vector<float> samples(samplesOf(leadingMs_) + samplesOf(toneMs) + samplesOf(trailingMs_), 0.0f);
    for (std::size_t i = 0; i < samplesOf(toneMs); ++i)
        samples[samplesOf(leadingMs_) + i] =
            0.3f * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * static_cast<double>(i) / sampleRate_));
    return samples;
}

}  // namespace speech
