/*
 * Fits one spoken word into a span of a fixed number of samples. The span starts as silence, and a
 * lead and a tail margin are reserved at its ends. The word is then spoken faster, compressed in
 * time, or cut until it fits the room between the margins. Every attempt goes through spoken(),
 * which trims the engine's own silence so that sizes compare the speech alone. Level scaling and
 * the edge fades come after any cut, so the ramps are the last thing applied before the copy.
 */
#include "SpanFitter.h"

#include "SampleEdits.h"
#include "TimeCompression.h"

#include <algorithm>
#include <cmath>

namespace speech {

SpanFitter::SpanFitter(Speaker& speaker, FitSettings settings) : speaker_(speaker), settings_(settings) {}

std::size_t SpanFitter::samplesOf(int ms) const {
    // Multiplies in 64 bits before dividing, and the result is truncated: 12 ms at 22050 Hz gives
    // 264 samples (264.6).
    return static_cast<std::size_t>(static_cast<long long>(ms) * speaker_.sampleRate() / 1000);
}

std::vector<float> SpanFitter::spoken(const Phrase& phrase, Voice voice, int rate) {
    return trimSilence(speaker_.say(phrase.input(), voice, rate), settings_.silenceThreshold,
                       samplesOf(settings_.paddingMs));
}

FittedClip SpanFitter::fit(const Phrase& phrase, Voice voice, std::size_t spanSamples) {
    FittedClip result;
    result.samples.assign(spanSamples, 0.0f);
    // When the margins take the whole span they are dropped and the word gets all of it. For
    // example, a 20 ms span at 22050 Hz is 441 samples, while the margins need 264 + 264 = 528, so
    // room becomes 441 and lead becomes 0.
    std::size_t lead = samplesOf(settings_.leadMs);
    std::size_t room = spanSamples > lead + samplesOf(settings_.tailMs) ? spanSamples - lead - samplesOf(settings_.tailMs)
                                                                       : 0;
    if (room == 0) {
        lead = 0;
        room = spanSamples;
    }
    // This is reached only when spanSamples is zero; the result is then an empty vector and
    // nothing is spoken.
    if (room == 0)
        return result;

    result.rate = settings_.baseRate;
    std::vector<float> word = spoken(phrase, voice, result.rate);
    // The length of speech is close to inversely proportional to the rate; aim a little short of the room, as
    // the engine does not shorten pauses and stops in proportion.
    for (int attempt = 0; attempt < 6 && word.size() > room && result.rate < settings_.maxRate; ++attempt) {
        const double needed = static_cast<double>(word.size()) / static_cast<double>(room);
        // For example, a word 1.5 times the room at rate 160 asks next for about 160 × 1.5 × 1.05
        // = 252. The loop ends after six attempts, once the word fits, or at maxRate.
        result.rate = std::min(settings_.maxRate, static_cast<int>(std::ceil(result.rate * needed * 1.05)));
        word = spoken(phrase, voice, result.rate);
    }
    if (word.size() > room) {
        // The factor is capped at maxCompression. When it is not capped, compressTime returns
        // round(size / factor) samples, which lands on the room.
        result.compression = std::min(settings_.maxCompression, static_cast<double>(word.size()) / static_cast<double>(room));
        word = compressTime(word, result.compression, speaker_.sampleRate());
    }
    // The word can still be too long here because of the cap or rounding, so the cut is the last
    // resort that keeps the word inside the span.
    if (word.size() > room) {
        word.resize(room);
        fadeEdges(word, 0, samplesOf(settings_.cutFadeMs));
        result.cut = true;
    }
    if (settings_.activeLevel > 0.0f)
        normaliseActiveLevel(word, settings_.activeLevel, settings_.peak, samplesOf(10));
    else
        normalisePeak(word, settings_.peak);
    fadeEdges(word, samplesOf(settings_.edgeFadeMs), samplesOf(settings_.edgeFadeMs));
    // The word fits because word.size() ≤ room and lead + room ≤ spanSamples; whatever lies after
    // it stays zero. An empty word leaves the span silent.
    std::copy(word.begin(), word.end(), result.samples.begin() + static_cast<std::ptrdiff_t>(lead));
    return result;
}

}  // namespace speech
