#pragma once

#include "Speaker.h"

#include <vector>

namespace vordavoice {

// Changes the sample rate of mono samples with a windowed-sinc filter that also takes away what the lower rate
// cannot hold. The output lasts as long as the input (to the nearest sample) and depends only on the input.
std::vector<float> resample(const std::vector<float>& samples, int fromRate, int toRate);

// A speaker that says what another one says, at another sample rate.
class ResampledSpeaker : public speech::Speaker {
public:
    ResampledSpeaker(speech::Speaker& inner, int sampleRate) : inner_(inner), sampleRate_(sampleRate) {}

    int sampleRate() const override { return sampleRate_; }
    std::vector<float> say(std::string_view input, speech::Voice voice, int wordsPerMinute) override {
        // The inner speaker's rate is asked after it spoke: a speaker in another process learns its rate then.
        const std::vector<float> spoken = inner_.say(input, voice, wordsPerMinute);
        return resample(spoken, inner_.sampleRate(), sampleRate_);
    }

private:
    speech::Speaker& inner_;
    int sampleRate_;
};

}  // namespace vordavoice
