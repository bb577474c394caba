/*
 * Tests resample and ResampledSpeaker with generated sines and a ToneSpeaker, converting from
 * 22050 Hz down to 16000 Hz. Pitch is counted as upward zero crossings, one per cycle, and
 * loudness is measured as RMS.
 */
#include "Resampler.h"
#include "ToneSpeaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Gives rate * seconds samples, truncated.
std::vector<float> sine(double hz, int rate, double seconds, float amplitude = 0.5f) {
    std::vector<float> out(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return out;
}

double rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

int upwardCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        n += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return n;
}

// One second at 22050 Hz becomes 16000 samples. Between samples 1600 and 14400, which is 0.8 s, a
// 1 kHz tone crosses upward 800 times. A sine of amplitude 0.5 has an RMS of 0.5/√2, about 0.354.
TEST(Resampler, KeepsTheLengthPitchAndLoudnessOfSpeechFrequencies) {
    const auto in = sine(1000.0, 22050, 1.0);
    const auto out = vordavoice::resample(in, 22050, 16000);
    ASSERT_EQ(out.size(), 16000u);
    // Away from the ends, where the filter lacks input.
    EXPECT_NEAR(upwardCrossings(out, 1600, 14400), 800, 1);
    EXPECT_NEAR(rms(out, 1600, 14400), 0.5 / std::sqrt(2.0), 0.01);
}

TEST(Resampler, TakesAwayWhatTheLowerRateCannotHold) {
    // 10 kHz lies above 8 kHz, half of 16000, so it must come out below 1% of the input's RMS. 800
    // samples are skipped at each end.
    const auto in = sine(10000.0, 22050, 0.5);
    const auto out = vordavoice::resample(in, 22050, 16000);
    EXPECT_LT(rms(out, 800, out.size() - 800), 0.01 * rms(in, 0, in.size()));
}

TEST(Resampler, SameRateOrNothingToDoGivesTheInputBack) {
    const auto in = sine(440.0, 16000, 0.1);
    EXPECT_EQ(vordavoice::resample(in, 16000, 16000), in);
    EXPECT_TRUE(vordavoice::resample({}, 22050, 16000).empty());
}

// The wrapper reports its own rate and scales its output length by 16000/22050, within one sample.
// The inner speaker is asked exactly once, with the 175 given.
TEST(Resampler, SpeakerSaysTheInnerSpeakersWordsAtItsOwnRate) {
    speech::ToneSpeaker inner(22050);
    vordavoice::ResampledSpeaker speaker(inner, 16000);
    EXPECT_EQ(speaker.sampleRate(), 16000);
    speech::ToneSpeaker reference(22050);
    const auto original = reference.say("ni3 hao3", speech::Voice::female, 175);
    const auto said = speaker.say("ni3 hao3", speech::Voice::female, 175);
    EXPECT_NEAR(static_cast<double>(said.size()), original.size() * 16000.0 / 22050.0, 1.0);
    EXPECT_EQ(inner.ratesAsked(), std::vector<int>{175});
}

}  // namespace
