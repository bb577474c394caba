/*
 * Tests speech::compressTime, which shortens mono float samples by a factor at a given sample
 * rate. A generated half-amplitude sine is compressed, and the output is checked for its length
 * (the input length divided by the factor, rounded), its pitch (upward zero crossings per second
 * within 5% of the source frequency) and its peak level (still about 0.5). Factors at or below 1
 * and empty input must come back unchanged, and a seven-sample input must still get the rounded
 * length.
 */
#include "TimeCompression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// The length is sampleRate * seconds truncated. An amplitude of 0.5 lets both a dip and a doubled
// overlap move the peak visibly.
std::vector<float> sine(double hertz, int sampleRate, double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(sampleRate * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / sampleRate));
    return samples;
}

// Counts steps from below zero to zero or above, which is one per cycle of a sine, so the count
// per second estimates the frequency.
int upwardCrossings(const std::vector<float>& samples) {
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        count += samples[i - 1] < 0.0f && samples[i] >= 0.0f;
    return count;
}

}  // namespace

struct CompressionCase {
    double factor;
    double hertz;
};

class CompressTime : public testing::TestWithParam<CompressionCase> {};

TEST_P(CompressTime, ShortensByTheFactorAndKeepsThePitch) {
    const int rate = 22050;
    const auto [factor, hertz] = GetParam();
    const auto input = sine(hertz, rate, 1.0);
    const auto output = speech::compressTime(input, factor, rate);

    // E.g. 22050 samples at factor 1.6 give 13781.25, which rounds to 13781.
    EXPECT_EQ(output.size(), static_cast<std::size_t>(std::lround(input.size() / factor)));
    const double seconds = static_cast<double>(output.size()) / rate;
    EXPECT_NEAR(upwardCrossings(output) / seconds, hertz, hertz * 0.05);
    // Overlapping frames that line up keep the level: no dips or doubled stretches.
    float peak = 0.0f;
    for (std::size_t i = 0; i < output.size(); ++i)
        peak = std::max(peak, std::fabs(output[i]));
    EXPECT_NEAR(peak, 0.5f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Factors, CompressTime,
                         testing::Values(CompressionCase{1.2, 150.0}, CompressionCase{1.6, 220.0},
                                         CompressionCase{2.0, 310.0}));

TEST(CompressTimeEdges, FactorOfOneOrLessAndEmptyInputAreUnchanged) {
    const auto input = sine(200, 16000, 0.1);
    EXPECT_EQ(speech::compressTime(input, 1.0, 16000), input);
    EXPECT_EQ(speech::compressTime(input, 0.5, 16000), input);
    EXPECT_TRUE(speech::compressTime({}, 1.5, 16000).empty());
}

TEST(CompressTimeEdges, TinyInputStillGivesTheRightLength) {
    const std::vector<float> input(7, 0.25f);
    // 7 / 1.5 is about 4.67, which rounds to 5.
    EXPECT_EQ(speech::compressTime(input, 1.5, 22050).size(), 5u);
}
