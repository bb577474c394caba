#pragma once

#include "Speaker.h"

namespace speech {

// Test double for Speaker: every space-separated syllable of the input becomes a steady tone whose length follows
// the rate the way speech does (syllableMsAt175 at 175 words per minute), with leadingMs of silence before and
// trailingMs after. The female voice sounds at 220 Hz, the male at 120 Hz. Remembers the rates it was asked for.
class ToneSpeaker : public Speaker {
public:
    explicit ToneSpeaker(int sampleRate = 22050, int syllableMsAt175 = 300, int leadingMs = 80, int trailingMs = 120);

    int sampleRate() const override { return sampleRate_; }
    std::vector<float> say(std::string_view input, Voice voice, int wordsPerMinute) override;

    const std::vector<int>& ratesAsked() const { return ratesAsked_; }

private:
    int sampleRate_;
    int syllableMsAt175_;
    int leadingMs_;
    int trailingMs_;
    std::vector<int> ratesAsked_;
};

}  // namespace speech
