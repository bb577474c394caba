#pragma once

#include "Speaker.h"
#include "Voice.h"

#include <cstddef>
#include <vector>

namespace speech {

struct FitSettings {
    int baseRate = 160;            // words per minute for words that fit easily: unhurried, for young children
    int maxRate = 450;             // the engine's fastest rate
    double maxCompression = 1.6;   // the most a word is shortened after the fastest rate, beyond that it is cut
    int leadMs = 12;               // silence at the start of the span before the word begins
    int tailMs = 12;               // silence kept at the end of the span
    float peak = 0.8f;             // every word is scaled to this peak
    float activeLevel = 0.0f;      // when above zero, every word is scaled to this active level instead
                                   // (normaliseActiveLevel), its peak at most `peak`
    float silenceThreshold = 0.02f;  // relative to the peak: what counts as the engine's silence around a word
    int paddingMs = 4;             // kept of that silence on either side of the word
    int edgeFadeMs = 3;            // ramps at both ends so that no word starts or stops with a click
    int cutFadeMs = 15;            // ramp at the end of a word that had to be cut
};

// How a word was made to fit its span.
struct FittedClip {
    std::vector<float> samples;  // exactly the span's length: silence, the word, silence
    int rate = 0;                // the speaking rate used
    double compression = 1.0;    // how much the spoken word was shortened after synthesis
    bool cut = false;            // whether the end of the word was cut off with a fade
};

// Speaks a word so that it fits inside a span: at the base rate when it fits, faster where it is too long, then
// shortened in time, and as the last resort cut with a short fade. The word never reaches outside the span.
class SpanFitter {
public:
    explicit SpanFitter(Speaker& speaker, FitSettings settings = {});

    FittedClip fit(const Phrase& phrase, Voice voice, std::size_t spanSamples);
    int sampleRate() const { return speaker_.sampleRate(); }

private:
    std::vector<float> spoken(const Phrase& phrase, Voice voice, int rate);
    std::size_t samplesOf(int ms) const;

    Speaker& speaker_;
    FitSettings settings_;
};

}  // namespace speech
